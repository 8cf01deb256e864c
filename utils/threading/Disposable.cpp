/*
 * Enforces single disposal with a one-way flag, checked before it is set.
 */
#include "utils/threading/Disposable.h"

#include <typeinfo>

#include "engine/async/ObjectDisposedException.h"
#include "utils/extensions/SystemTypeExtension.h"

namespace Utils::Threading {

void Disposable::Dispose() {
    ThrowIfDisposed();
    _isDisposed = true;
}

void Disposable::ThrowIfDisposed() const {
    if (_isDisposed) {
        // typeid on a polymorphic object gives its most derived class.
        throw Engine::Async::ObjectDisposedException(Extensions::SystemTypeExtension::GetName(typeid(*this)));
    }
}

}  // namespace Utils::Threading
