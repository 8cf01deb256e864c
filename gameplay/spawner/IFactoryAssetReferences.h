#pragma once

#include "engine/async/IDisposable.h"
#include "engine/platform/AssetReference.h"
#include "gameplay/spawner/IFactory.h"

namespace CoreFramework::SpawnerModule {

// Makes a T from an addressable asset; Dispose releases everything it made.
template <class T>
class IFactoryAssetReferences : public IFactory<T, const Engine::AssetReference&>,
                                public Engine::Async::IDisposable {};

}  // namespace CoreFramework::SpawnerModule
