#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "framework/behaviours/IValueSetter.h"
#include "framework/engine_events/InspectorEventExtensions.h"
#include "framework/utils_module/IRandomizer.h"
#include "gameplay/spawner/AvailablePooler.h"
#include "gameplay/spawner/BaseSpawnerData.h"
#include "gameplay/spawner/Detail/PoolComponent.h"

namespace CoreFramework::SpawnerModule {

// An AvailablePooler over the templates of the data it is given: each SetValue disposes the
// previous pooler (destroying every copy it made) and builds a new one. Until the first SetValue
// it has nothing to hand out. A return raises _onObjectReturnedPool with the returned object.
class AvailableSceneObjectsPool
    : public Detail::PoolComponent,
      public CommonBehaviourModule::ValueSetters::IValueSetter<Datas::BaseSpawnerData<SceneObjectTemplate>*> {
public:
    static void Reflect(Engine::TypeBuilder<AvailableSceneObjectsPool>& t);

    // Null data is refused with an error; the pooler stays as it was.
    void SetValue(Datas::BaseSpawnerData<SceneObjectTemplate>* value) override;

protected:
    SceneObjectPooler* InnerPooler() override { return _pooler ? &*_pooler : nullptr; }
    void Returned(Engine::GameObject* item) override { _onObjectReturnedPool.Invoke(item); }
    const char* LogTag() const override { return "[AvailableSceneObjectsPool]"; }

private:
    Engine::Ref<Quen::CoreFramework::UtilsModule::Randomized::IRandomizer> _randomizer;
    EngineExtensionsModule::InspectorEventExtensions::InspectorSceneObjectEvent _onObjectReturnedPool;
    std::optional<AvailablePooler> _pooler;
};

}  // namespace CoreFramework::SpawnerModule
