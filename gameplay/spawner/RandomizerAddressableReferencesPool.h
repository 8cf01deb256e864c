#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/platform/AssetReference.h"
#include "framework/utils_module/IRandomizer.h"
#include "gameplay/spawner/BaseSpawnerData.h"
#include "gameplay/spawner/Detail/PoolComponent.h"
#include "gameplay/spawner/RandomizerAddressablePooler.h"

namespace CoreFramework::SpawnerModule {

// A RandomizerAddressablePooler over the keys of _spawnerData, built when the component wakes
// (without data it logs an error and hands out nothing). A return raises _onObjectReturnedPool.
class RandomizerAddressableReferencesPool : public Detail::PoolComponent {
public:
    static void Reflect(Engine::TypeBuilder<RandomizerAddressableReferencesPool>& t);

    void Awake() override;

protected:
    SceneObjectPooler* InnerPooler() override { return _pooler ? &*_pooler : nullptr; }
    void Returned(Engine::GameObject*) override { _onObjectReturnedPool.Invoke(); }
    const char* LogTag() const override { return "[RandomizerAddressableReferencesPool]"; }

private:
    Engine::Ref<Datas::BaseSpawnerData<Engine::AssetReference>> _spawnerData;
    Engine::Ref<Quen::CoreFramework::UtilsModule::Randomized::IRandomizer> _randomizer;
    Engine::Event<> _onObjectReturnedPool;
    std::optional<RandomizerAddressablePooler> _pooler;
};

}  // namespace CoreFramework::SpawnerModule
