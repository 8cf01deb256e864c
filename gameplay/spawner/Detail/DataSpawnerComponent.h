#pragma once

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeBuilder.h"
#include "gameplay/spawner/BaseSpawnerData.h"
#include "gameplay/spawner/Detail/SpawnerComponent.h"

namespace CoreFramework::SpawnerModule::Detail {

// The spawners over their own pooler: a TPooler over the templates (of type TTemplate) of
// _spawnerData, built when the component wakes (without data it logs an error and spawns nothing).
template <class TTemplate, class TPooler>
class DataSpawnerComponent : public SpawnerComponent {
public:
    static void Reflect(Engine::TypeBuilder<DataSpawnerComponent>& t) {
        t.template Base<SpawnerComponent>().Field("_spawnerData", &DataSpawnerComponent::_spawnerData);
    }

    void Awake() override {
        if (!_spawnerData) {
            Engine::Log::Error(std::string(LogTag()) + " '" + gameObject().name() + "' has no spawner data", this);
            return;
        }
        MakeSpawner(_pooler.emplace(_spawnerData->Objects()));
    }

protected:
    PoolerReference PoolerInUse() override { return _pooler ? PoolerReference(*_pooler, *this) : PoolerReference(); }

private:
    Engine::Ref<Datas::BaseSpawnerData<TTemplate>> _spawnerData;
    std::optional<TPooler> _pooler;
};

}  // namespace CoreFramework::SpawnerModule::Detail
