#pragma once

#include "engine/core/Behaviour.h"
#include "engine/input/Input.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Common {

// SetState switches multi-touch input on or off.
class MultitouchStateSetter : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<MultitouchStateSetter>& t);

    void SetState(bool enabled) { Engine::Input::SetMultiTouchEnabled(enabled); }
};

}  // namespace Curova::Common
