#pragma once

namespace Engine::Async {

// Something that releases what it holds when told to. The dependency-injection container
// disposes the disposable instances it created when its scope ends.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace Engine::Async
