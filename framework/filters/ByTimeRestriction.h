#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/data/TypeBuilder.h"
#include "framework/filters/IFilterBehaviour.h"

namespace CoreFramework::FiltersModule {

// Permits at most once per _delay seconds of scaled time: true when more than _delay seconds
// (strictly) have passed since the last permit, which starts a new cooldown. The first permit
// comes after _delay seconds of game time.
class ByTimeRestriction : public Engine::Behaviour, public IFilterBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<ByTimeRestriction>& t) {
        t.Field("_delay", &ByTimeRestriction::_delay);
    }

    bool IsPermitted() override {
        const float now = Engine::Time::time();
        if (!(_lastTime + _delay < now)) return false;
        _lastTime = now;
        return true;
    }

private:
    float _delay = 0.5f;
    float _lastTime = 0;
};

}  // namespace CoreFramework::FiltersModule
