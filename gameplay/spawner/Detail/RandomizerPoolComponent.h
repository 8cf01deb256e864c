#pragma once

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/Event.h"
#include "engine/events/EventFieldTraits.h"
#include "framework/utils_module/IRandomizer.h"
#include "gameplay/spawner/BaseSpawnerData.h"
#include "gameplay/spawner/Detail/PoolComponent.h"

namespace CoreFramework::SpawnerModule::Detail {

// The randomizer pools: a TPooler (a randomizer pooler over templates of type TTemplate) built from
// _spawnerData and _randomizer when the component wakes (without data it logs an error and hands
// out nothing). A return raises _onObjectReturnedPool.
template <class TTemplate, class TPooler>
class RandomizerPoolComponent : public PoolComponent {
public:
    static void Reflect(Engine::TypeBuilder<RandomizerPoolComponent>& t) {
        t.template Base<PoolComponent>()
            .Field("_spawnerData", &RandomizerPoolComponent::_spawnerData)
            .Field("_randomizer", &RandomizerPoolComponent::_randomizer)
            .Field("_onObjectReturnedPool", &RandomizerPoolComponent::_onObjectReturnedPool);
    }

    void Awake() override {
        if (!_spawnerData) {
            Engine::Log::Error(std::string(LogTag()) + " '" + gameObject().name() + "' has no spawner data", this);
            return;
        }
        _pooler.emplace(_spawnerData->Objects(), _randomizer);
    }

protected:
    SceneObjectPooler* InnerPooler() override { return _pooler ? &*_pooler : nullptr; }
    void Returned(Engine::GameObject*) override { _onObjectReturnedPool.Invoke(); }

private:
    Engine::Ref<Datas::BaseSpawnerData<TTemplate>> _spawnerData;
    Engine::Ref<Quen::CoreFramework::UtilsModule::Randomized::IRandomizer> _randomizer;
    Engine::Event<> _onObjectReturnedPool;
    std::optional<TPooler> _pooler;
};

}  // namespace CoreFramework::SpawnerModule::Detail
