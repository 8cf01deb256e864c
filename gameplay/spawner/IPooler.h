#pragma once

#include "engine/async/IDisposable.h"
#include "engine/async/Task.h"

namespace Engine {
class GameObject;
}

namespace CoreFramework::SpawnerModule {

// Hands out objects and takes them back; which object comes next, and what becomes of returned
// ones, is each pooler's rule. No pooler activates, moves or resets an object. Every pooler stays
// usable after Dispose.
template <class T>
class IPooler : public Engine::Async::IDisposable {
public:
    virtual Engine::Async::Task<T> Get() = 0;
    virtual void Return(T item) = 0;
};

// The poolers of the program: they hand out scene objects, valid during the call that receives them.
using SceneObjectPooler = IPooler<Engine::GameObject*>;

}  // namespace CoreFramework::SpawnerModule
