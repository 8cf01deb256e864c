#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Random.h"
#include "engine/data/TypeBuilder.h"
#include "framework/filters/IFilterBehaviour.h"

namespace CoreFramework::FiltersModule {

// Draws an integer from 1 to 100 and permits when it is below _chanceToPermitted: a chance of 50
// permits 49 draws in 100, 1 never permits, 101 always does.
class RandomFilter : public Engine::Behaviour, public IFilterBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<RandomFilter>& t) {
        t.Field("_chanceToPermitted", &RandomFilter::_chanceToPermitted)
            .Method("SetChance", &RandomFilter::SetChance);
    }

    bool IsPermitted() override { return Engine::Random::Range(1, 101) < _chanceToPermitted; }
    void SetChance(int value) { _chanceToPermitted = value; }

private:
    int _chanceToPermitted = 50;
};

}  // namespace CoreFramework::FiltersModule
