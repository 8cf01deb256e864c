/*
 * Manages one cancel state shared by copies of the source and its tokens. Handing out a token and
 * cancelling both check for disposal first, while Dispose can be repeated.
 */
#include "engine/async/CancellationTokenSource.h"

#include <vector>

#include "engine/async/ObjectDisposedException.h"

namespace Engine::Async {

CancellationTokenSource::CancellationTokenSource()
    : _state(Detail::CancelStateRef::Adopt(new Detail::CancelState())) {}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(
    std::initializer_list<CancellationToken> tokens) {
    CancellationTokenSource source;
    std::vector<Detail::CancelState*> parents;
    // A token from None() has no state, so the list given to LinkTo can hold null entries.
    for (const CancellationToken& token : tokens) parents.push_back(token.state());
    source._state->LinkTo(parents);
    return source;
}

CancellationToken CancellationTokenSource::token() const {
    ThrowIfDisposed();
    return CancellationToken(_state);
}

void CancellationTokenSource::Cancel() {
    ThrowIfDisposed();
    _state->Cancel();
}

void CancellationTokenSource::Dispose() {
    _state->Dispose();
}

void CancellationTokenSource::ThrowIfDisposed() const {
    if (_state->IsDisposed()) throw ObjectDisposedException("CancellationTokenSource");
}

}  // namespace Engine::Async
