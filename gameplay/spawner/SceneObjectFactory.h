#pragma once

#include "gameplay/spawner/IFactorySceneObject.h"

namespace CoreFramework::SpawnerModule {

// Copies a template as a root object at the template's own position and rotation.
class SceneObjectFactory : public IFactorySceneObject<Engine::GameObject*> {
public:
    // Throws std::invalid_argument when the template is empty or does not copy into an object
    // (the copy's problems are logged by the engine).
    Engine::GameObject* Create(const SceneObjectTemplate& objectTemplate) override;
};

}  // namespace CoreFramework::SpawnerModule
