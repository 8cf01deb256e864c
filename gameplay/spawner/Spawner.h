#pragma once

#include <functional>
#include <memory>

#include "gameplay/spawner/IPooler.h"
#include "gameplay/spawner/ISpawner.h"

namespace CoreFramework::SpawnerModule {

// Requests one object of its pooler per BeginSpawning and hands it to the callback. The pooler
// must outlive the spawner; the request itself is safe to outlive it.
template <class T>
class Spawner : public ISpawner<T> {
public:
    explicit Spawner(IPooler<T>& pooler) : _pooler(pooler) {}

    // True from the start of a BeginSpawning until its object was delivered; it stays true when
    // the pooler's Get fails.
    bool IsSpawning() const override { return *_isSpawning; }

    // Completes once the object went through the callback (null from an exhausted pooler is
    // passed on too); faults with the pooler's failure.
    Engine::Async::Task<> BeginSpawning(std::function<void(T)> onInstantiatedObject) override {
        *_isSpawning = true;
        return Deliver(_isSpawning, _pooler.Get(), std::move(onInstantiatedObject));
    }

private:
    static Engine::Async::Task<> Deliver(std::shared_ptr<bool> isSpawning, Engine::Async::Task<T> request,
                                         std::function<void(T)> onInstantiatedObject) {
        T item = co_await request;
        if (onInstantiatedObject) onInstantiatedObject(item);
        *isSpawning = false;
    }

    IPooler<T>& _pooler;
    std::shared_ptr<bool> _isSpawning = std::make_shared<bool>(false);
};

}  // namespace CoreFramework::SpawnerModule
