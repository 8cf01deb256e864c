#pragma once

#include <initializer_list>

#include "engine/async/CancellationToken.h"

namespace Engine::Async {

// Owns a cancellation: hands out tokens and cancels them. A handle: copies refer to the same
// source. Main thread only.
//
// After Dispose, token() and Cancel() throw ObjectDisposedException; tokens taken before keep
// reading the state they had, and a linked source no longer follows its parents.
class CancellationTokenSource {
public:
    CancellationTokenSource();

    // A source that is cancelled when any of `tokens` is (at once when one already is).
    static CancellationTokenSource CreateLinkedTokenSource(std::initializer_list<CancellationToken> tokens);

    CancellationToken token() const;
    bool IsCancellationRequested() const { return _state->IsCanceled(); }
    bool IsDisposed() const { return _state->IsDisposed(); }

    // Runs the registrations of the token (see CancellationToken::Register); later calls do nothing.
    void Cancel();
    // Harmless when repeated.
    void Dispose();

    friend bool operator==(const CancellationTokenSource& a, const CancellationTokenSource& b) {
        return a._state.get() == b._state.get();
    }

private:
    void ThrowIfDisposed() const;

    Detail::CancelStateRef _state;
};

}  // namespace Engine::Async
