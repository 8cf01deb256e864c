#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/CancellationTokenSource.h"
#include "utils/threading/Disposable.h"

namespace Utils::Threading {

// Base of a long-lived service whose operations all take Token(): disposing the service cancels
// them. Main thread (the cancellation source is).
class DisposableWithCts : public Disposable {
public:
    // Throws when already disposed; otherwise marks the object disposed, then cancels Token()
    // (its callbacks run now and already see IsDisposed()) and releases the source.
    void Dispose() override;

protected:
    DisposableWithCts() = default;

    // Throws ObjectDisposedException once disposed: the source is released.
    Engine::Async::CancellationToken Token() const { return _cts.token(); }

private:
    Engine::Async::CancellationTokenSource _cts;
};

}  // namespace Utils::Threading
