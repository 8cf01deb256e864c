/*
 * Lets an object ask for a camera focus with values set in its data. DispatchFocus is static, so
 * other code can send a request with its own target and size without having this component.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::CameraFocus {

// Asks the camera to focus on _focusTransfrom at _focusSize (CameraFocusChannel.FocusSignal).
class FocusTarget : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<FocusTarget>& t);

    void FocusOnTarget() { DispatchFocus(_focusTransfrom.Get(), _focusSize); }
    static void DispatchFocus(Engine::Transform* target, float size);

private:
    Engine::Ref<Engine::Transform> _focusTransfrom;
    float _focusSize = 0;
};

}  // namespace Curova::CameraFocus
