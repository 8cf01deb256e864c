/*
 * Copies a template into the scene and turns a failed copy into an exception, so a caller of
 * Create never has to handle null.
 */
#include "gameplay/spawner/SceneObjectFactory.h"

#include <stdexcept>
#include <string>

namespace CoreFramework::SpawnerModule {

Engine::GameObject* SceneObjectFactory::Create(const SceneObjectTemplate& objectTemplate) {
    Engine::GameObject* copy = objectTemplate.Instantiate(nullptr);
    if (copy == nullptr) {
        // Looked up only for the message: a template without a source is reported as 'none'.
        const Engine::Object* source = objectTemplate.source().Get();
        throw std::invalid_argument("[SceneObjectFactory] '" + (source != nullptr ? source->name() : "none") +
                                    "' does not copy into a scene object");
    }
    return copy;
}

}  // namespace CoreFramework::SpawnerModule
