/*
 * Ties the module's C++ types to the names that content uses for them. A data asset's "$type" and
 * a component's "type" hold these strings, so renaming one breaks the content that mentions it,
 * even if the class stays as it is. The calls go group by group: data assets, pools, spawners, the
 * signal channel and placement components. A new component needs an entry here before content can
 * load it by name.
 */
#include "gameplay/spawner/SpawnerTypes.h"

#include <string>

#include "engine/data/TypeRegistry.h"
#include "framework/signals/SignalTypes.h"
#include "gameplay/spawner/AddressableSpawner.h"
#include "gameplay/spawner/AddressableSpawnerData.h"
#include "gameplay/spawner/AssetReferencePool.h"
#include "gameplay/spawner/AvailableSceneObjectsPool.h"
#include "gameplay/spawner/OccupiedPlacesChecker.h"
#include "gameplay/spawner/PlacedObjectsToFreePosition.h"
#include "gameplay/spawner/RandomizerAddressableReferencesPool.h"
#include "gameplay/spawner/RandomizerSceneObjectsPool.h"
#include "gameplay/spawner/SceneObjectsSpawner.h"
#include "gameplay/spawner/SceneObjectsSpawnerData.h"
#include "gameplay/spawner/SpawnableObject.h"
#include "gameplay/spawner/SpawnerChannel.h"
#include "gameplay/spawner/SpawnerWithPool.h"

namespace CoreFramework::SpawnerModule {

void RegisterSpawnerTypes(Engine::TypeRegistry& registry) {
    // Names are the C++ namespaces joined with dots, so SpawnerWithPool becomes
    // "CoreFramework.SpawnerModule.SpawnerWithPool".
    const std::string ns = "CoreFramework.SpawnerModule.";
    // Bases are registered ahead of the types that reflect them; keep to this order when adding a
    // type. An instance of a class template needs a name for each argument, and
    // SceneObjectTemplate is written as GameObject.
    registry.Register<Datas::BaseSpawnerData<SceneObjectTemplate>>(ns + "Datas.BaseSpawnerData<GameObject>");
    registry.Register<Datas::BaseSpawnerData<Engine::AssetReference>>(ns + "Datas.BaseSpawnerData<AssetReference>");
    registry.Register<Datas::SceneObjectsSpawnerData>(ns + "Datas.SceneObjectsSpawnerData");
    registry.Register<Datas::AddressableSpawnerData>(ns + "Datas.AddressableSpawnerData");

    registry.Register<Detail::PoolComponent>(ns + "Detail.PoolComponent");
    // The pooler argument is left out of the name: the element type alone tells the two instances
    // apart.
    registry.Register<Detail::RandomizerPoolComponent<SceneObjectTemplate, RandomizerPooler>>(
        ns + "Detail.RandomizerPoolComponent<GameObject>");
    registry.Register<Detail::RandomizerPoolComponent<Engine::AssetReference, RandomizerAddressablePooler>>(
        ns + "Detail.RandomizerPoolComponent<AssetReference>");
    registry.Register<AssetReferencePool>(ns + "AssetReferencePool");
    registry.Register<AvailableSceneObjectsPool>(ns + "AvailableSceneObjectsPool");
    registry.Register<RandomizerAddressableReferencesPool>(ns + "RandomizerAddressableReferencesPool");
    registry.Register<RandomizerSceneObjectsPool>(ns + "RandomizerSceneObjectsPool");
    registry.Register<SpawnableObject>(ns + "SpawnableObject");

    registry.Register<Detail::SpawnerComponent>(ns + "Detail.SpawnerComponent");
    registry.Register<Detail::DataSpawnerComponent<SceneObjectTemplate, Pooler>>(ns + "Detail.DataSpawnerComponent<GameObject>");
    registry.Register<Detail::DataSpawnerComponent<Engine::AssetReference, PoolerAddressable>>(
        ns + "Detail.DataSpawnerComponent<AssetReference>");
    registry.Register<SceneObjectsSpawner>(ns + "SceneObjectsSpawner");
    registry.Register<AddressableSpawner>(ns + "AddressableSpawner");
    registry.Register<SpawnerWithPool>(ns + "SpawnerWithPool");

    using SignalChannels::SpawnerChannel;
    // The channel is registered under its full name, its signals under short names that belong to
    // it. The template argument and the string must be kept in step by hand.
    Quen::SimpleIoC::Modules::Signals::ChannelRegistration<SpawnerChannel>(registry, ns + "SignalChannels.SpawnerChannel")
        .Signal<SpawnerChannel::SpawnObjects>("SpawnObjects")
        .Signal<SpawnerChannel::SpawnObjectsCount>("SpawnObjectsCount");

    // These two live in a nested namespace, so content has to write the "PlacedObjects." part as
    // well.
    registry.Register<PlacedObjects::OccupiedPlacesChecker>(ns + "PlacedObjects.OccupiedPlacesChecker");
    registry.Register<PlacedObjects::PlacedObjectsToFreePosition>(ns + "PlacedObjects.PlacedObjectsToFreePosition");
}

}  // namespace CoreFramework::SpawnerModule
