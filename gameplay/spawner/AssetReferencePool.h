#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/platform/AssetReference.h"
#include "framework/utils_module/IProvider.h"
#include "gameplay/spawner/Detail/PoolComponent.h"
#include "gameplay/spawner/PoolerAddressable.h"

namespace CoreFramework::SpawnerModule {

// A PoolerAddressable over the keys its provider gives when the component wakes. Without a
// provider it logs an error and hands out nothing.
class AssetReferencePool : public Detail::PoolComponent {
public:
    static void Reflect(Engine::TypeBuilder<AssetReferencePool>& t);

    void Awake() override;

protected:
    SceneObjectPooler* InnerPooler() override { return _pool ? &*_pool : nullptr; }
    const char* LogTag() const override { return "[AssetReferencePool]"; }

private:
    Engine::Ref<Quen::CoreFramework::UtilsModule::Providers::IProvider<std::vector<Engine::AssetReference>>> _provider;
    std::optional<PoolerAddressable> _pool;
};

}  // namespace CoreFramework::SpawnerModule
