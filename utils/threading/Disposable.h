#pragma once

#include "engine/async/IDisposable.h"

namespace Utils::Threading {

// Base of objects disposed exactly once: a second Dispose throws
// Engine::Async::ObjectDisposedException naming the object's class. Takes no lock.
class Disposable : public Engine::Async::IDisposable {
public:
    bool IsDisposed() const { return _isDisposed; }

    // Throws when already disposed; otherwise marks the object disposed.
    void Dispose() override;

protected:
    Disposable() = default;

    // Throws ObjectDisposedException with the short name of the object's class once disposed.
    void ThrowIfDisposed() const;

private:
    bool _isDisposed = false;
};

}  // namespace Utils::Threading
