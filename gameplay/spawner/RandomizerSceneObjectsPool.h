#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "framework/utils_module/IRandomizer.h"
#include "gameplay/spawner/BaseSpawnerData.h"
#include "gameplay/spawner/Detail/PoolComponent.h"
#include "gameplay/spawner/RandomizerPooler.h"

namespace CoreFramework::SpawnerModule {

// A RandomizerPooler over the templates of _spawnerData, built when the component wakes (without
// data it logs an error and hands out nothing). A return raises _onObjectReturnedPool.
class RandomizerSceneObjectsPool : public Detail::PoolComponent {
public:
    static void Reflect(Engine::TypeBuilder<RandomizerSceneObjectsPool>& t);

    void Awake() override;

protected:
    SceneObjectPooler* InnerPooler() override { return _pooler ? &*_pooler : nullptr; }
    void Returned(Engine::GameObject*) override { _onObjectReturnedPool.Invoke(); }
    const char* LogTag() const override { return "[RandomizerSceneObjectsPool]"; }

private:
    Engine::Ref<Datas::BaseSpawnerData<SceneObjectTemplate>> _spawnerData;
    Engine::Ref<Quen::CoreFramework::UtilsModule::Randomized::IRandomizer> _randomizer;
    Engine::Event<> _onObjectReturnedPool;
    std::optional<RandomizerPooler> _pooler;
};

}  // namespace CoreFramework::SpawnerModule
