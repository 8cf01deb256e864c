/*
 * Turns visual gameplay data into scene objects and keeps track of them by instance ID. Spawn
 * copies each entry's template, forwards the copy's completed action as an answer carrying that
 * key, and stores the object and its identifiers in two maps. The two lookups take the same key,
 * so a listener can go from an answer to the object or to its identifiers. Dispose empties only
 * the object map.
 */
#include "gameplay/task_based/TaskVisualIdentifierProvider.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "gameplay/task_based/IActionInvoker.h"
#include "gameplay/task_based/VisualBaseGameplayData.h"

namespace TaskBasedGameplayFramework::CoreModule {
namespace {

std::out_of_range UnknownKey(int id) {
    return std::out_of_range("[TaskVisualIdentifierProvider] No object was spawned with key " +
                             std::to_string(id));
}

}  // namespace

void TaskVisualIdentifierProvider::Reflect(Engine::TypeBuilder<TaskVisualIdentifierProvider>& t) {
    // These strings are the keys used in scene data; "AnswerSelected" has no underscore, unlike
    // its member.
    t.Base<IVisualizationProvider>()
        .Field("_rootTransform", &TaskVisualIdentifierProvider::_rootTransform)
        .Field("AnswerSelected", &TaskVisualIdentifierProvider::_answerSelected)
        .Field("_objectSpawned", &TaskVisualIdentifierProvider::_objectSpawned)
        .Method("InitialProvider", &TaskVisualIdentifierProvider::InitialProvider)
        .Method("Spawn", &TaskVisualIdentifierProvider::Spawn)
        .Method("Dispose", &TaskVisualIdentifierProvider::Dispose);
}

// Adds to what is already spawned; earlier objects stay until Dispose. Null or non-visual data
// logs an error and spawns nothing.
void TaskVisualIdentifierProvider::Spawn(Data::BaseGameplayData* data) {
    auto* visualData = data != nullptr ? data->GetVisualizationData<Data::VisualBaseGameplayData>() : nullptr;
    if (visualData == nullptr) {
        Engine::Log::Error("[TaskVisualIdentifierProvider] '" + (data != nullptr ? data->name() : "none") +
                               "' is not visual gameplay data",
                           this);
        return;
    }
    for (const Data::VisualIdentifierData& entry : visualData->VisualData()) {
        Engine::GameObject* copy = entry.Template().Instantiate(_rootTransform.Get());
        if (copy == nullptr) {
            Engine::Log::Error("[TaskVisualIdentifierProvider] An entry of '" + visualData->name() +
                                   "' has no template to spawn",
                               this);
            // One entry without a template does not stop the rest from spawning.
            continue;
        }
        const int key = copy->GetInstanceID();
        if (auto* invoker = copy->GetComponent<IActionInvoker>()) {
            // Holds a Ref instead of a bare `this`, because the copy may outlive the provider; an
            // action reported after that is ignored.
            invoker->AddActionComplete(Engine::Listener<>::Of([provider = Engine::Ref(this), key] {
                if (provider) provider->_answerSelected.Invoke(key);
            }));
        } else {
            // The copy is still kept and can be looked up, but it will never report an answer.
            Engine::Log::Error("[TaskVisualIdentifierProvider] '" + copy->name() + "' has no IActionInvoker",
                               copy);
        }
        _objectSpawned.Invoke(&copy->transform());
        _spawnedObjects[key] = copy;
        _idPair[key] = entry.Identifier();
    }
}

Engine::GameObject* TaskVisualIdentifierProvider::GetByObjectIdentifier(int id) {
    if (const auto found = _spawnedObjects.find(id); found != _spawnedObjects.end())
        return found->second.Get();
    if (_idPair.contains(id)) return nullptr;  // disposed
    throw UnknownKey(id);
}

// Still answers after Dispose, since `_idPair` is kept; only a key that was never spawned throws.
std::vector<int> TaskVisualIdentifierProvider::GetIdentifiersByVisualId(int id) {
    const auto found = _idPair.find(id);
    if (found == _idPair.end()) throw UnknownKey(id);
    return found->second.SelectedIdentifiers();
}

void TaskVisualIdentifierProvider::Dispose() {
    for (const auto& [key, object] : _spawnedObjects) {
        // Skips objects that were already destroyed elsewhere.
        if (object) Engine::World::Current().Destroy(object.Get());
    }
    _spawnedObjects.clear();
}

}  // namespace TaskBasedGameplayFramework::CoreModule
