#pragma once

#include "engine/core/Behaviour.h"
#include "engine/data/TypeBuilder.h"
#include "engine/input/Input.h"
#include "framework/filters/IFilterBehaviour.h"

namespace CoreFramework::FiltersModule {

// Permits while the input's multi-touch switch (a setting, not the number of touches) equals
// _permitForMultitouch.
class MultitouchCheker : public Engine::Behaviour, public IFilterBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<MultitouchCheker>& t) {
        t.Field("_permitForMultitouch", &MultitouchCheker::_permitForMultitouch);
    }

    bool IsPermitted() override { return Engine::Input::multiTouchEnabled() == _permitForMultitouch; }

private:
    bool _permitForMultitouch = false;
};

}  // namespace CoreFramework::FiltersModule
