/*
 * Forwards each pooler call to whatever InnerPooler yields at that moment, so a derived component
 * may create or replace its pooler between calls.
 */
#include "gameplay/spawner/Detail/PoolComponent.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"

namespace CoreFramework::SpawnerModule::Detail {

void PoolComponent::Reflect(Engine::TypeBuilder<PoolComponent>& t) {
    t.Base<SceneObjectPooler>().Method("Dispose", &PoolComponent::Dispose);
}

Engine::Async::Task<Engine::GameObject*> PoolComponent::Get() {
    if (SceneObjectPooler* inner = InnerPooler()) return inner->Get();
    // The failure travels inside the task instead of being thrown here, so the caller meets it
    // when awaiting the result.
    return Engine::Async::Task<Engine::GameObject*>::FromException(std::make_exception_ptr(
        std::logic_error(std::string(LogTag()) + " '" + gameObject().name() + "' has no objects to hand out yet")));
}

void PoolComponent::Return(Engine::GameObject* item) {
    SceneObjectPooler* inner = InnerPooler();
    if (inner == nullptr) {
        Engine::Log::Warning(std::string(LogTag()) + " '" + gameObject().name() + "' has no pooler to return to", this);
        return;
    }
    inner->Return(item);
    // The inner Return reports no outcome, so this runs even for an item the pooler refused.
    Returned(item);
}

void PoolComponent::Dispose() {
    if (SceneObjectPooler* inner = InnerPooler()) inner->Dispose();
}

}  // namespace CoreFramework::SpawnerModule::Detail
