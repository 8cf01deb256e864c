/*
 * Disposes the base first, so a repeated call throws before Cancel.
 */
#include "utils/threading/DisposableWithCts.h"

namespace Utils::Threading {

void DisposableWithCts::Dispose() {
    Disposable::Dispose();
    _cts.Cancel();
    _cts.Dispose();
}

}  // namespace Utils::Threading
