#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

// The start-up steps a container runs for the services that join them (see ContainerBuilder):
// all Initialize when the container is built, in registration order; on the next frame all Start,
// then all StartAsync; from then on Tick once per frame.

namespace Engine::DI {

class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

class IStartable {
public:
    virtual ~IStartable() = default;
    virtual void Start() = 0;
};

// `token` is cancelled when the container's scope ends. A failure of the task is logged as an
// error; a cancellation is not.
class IAsyncStartable {
public:
    virtual ~IAsyncStartable() = default;
    virtual Async::Task<> StartAsync(Async::CancellationToken token) = 0;
};

class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

}  // namespace Engine::DI
