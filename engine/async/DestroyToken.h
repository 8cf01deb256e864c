#pragma once

#include "engine/async/CancellationToken.h"

namespace Engine {
class Component;
}

namespace Engine::Async {

// The token that is cancelled when `component` is destroyed (when the destroy is carried out, at
// the end of the frame of the Destroy call). Already cancelled for a destroyed component. Pass it
// to the waits of a coroutine the component starts.
CancellationToken GetDestroyCancellationToken(Component& component);

}  // namespace Engine::Async
