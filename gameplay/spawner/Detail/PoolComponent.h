#pragma once

#include "engine/core/Behaviour.h"
#include "gameplay/spawner/IPooler.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::SpawnerModule::Detail {

// What the pool components share: a scene component that is a pooler by forwarding Get, Return
// and Dispose to an inner pooler it builds itself. Return forwards, then tells the component
// (Returned). Without an inner pooler Get faults with std::logic_error naming the component,
// Return warns and Dispose does nothing.
class PoolComponent : public Engine::Behaviour, public SceneObjectPooler {
public:
    static void Reflect(Engine::TypeBuilder<PoolComponent>& t);

    Engine::Async::Task<Engine::GameObject*> Get() override;
    void Return(Engine::GameObject* item) override;
    void Dispose() override;

protected:
    // The inner pooler, or null while there is none.
    virtual SceneObjectPooler* InnerPooler() = 0;
    // Called after an item was handed to the inner pooler.
    virtual void Returned(Engine::GameObject* /*item*/) {}
    // The log tag of the concrete component, "[Name]".
    virtual const char* LogTag() const = 0;
};

}  // namespace CoreFramework::SpawnerModule::Detail
