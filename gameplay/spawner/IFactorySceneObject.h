#pragma once

#include "engine/core/GameObject.h"
#include "engine/data/Template.h"
#include "gameplay/spawner/IFactory.h"

namespace CoreFramework::SpawnerModule {

// What a scene-object pooler copies: a prefab, or a live object.
using SceneObjectTemplate = Engine::Template<Engine::GameObject>;

// Makes a T by copying a template.
template <class T>
class IFactorySceneObject : public IFactory<T, const SceneObjectTemplate&> {};

}  // namespace CoreFramework::SpawnerModule
