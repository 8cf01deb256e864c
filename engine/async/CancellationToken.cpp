/*
 * Ties tokens and registration handles to their shared cancel state: Register stores a callback
 * there under an id, and Dispose removes it by that id.
 */
#include "engine/async/CancellationToken.h"

#include "engine/async/OperationCanceledException.h"

namespace Engine::Async {

void CancellationTokenRegistration::Dispose() {
    if (_state && _id != 0) _state->Unregister(_id);
    _state = {};
    // Id 0 means that no registration is held, so a second Dispose does nothing.
    _id = 0;
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!_state) return {};
    const std::uint64_t id = _state->RegisterCallback(std::move(callback));
    if (id == 0) return {};
    return CancellationTokenRegistration(_state, id);
}

}  // namespace Engine::Async
