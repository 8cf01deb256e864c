#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/engine_events/InspectorEventExtensions.h"
#include "gameplay/task_based/IVisualizationProvider.h"
#include "gameplay/task_based/IdentifiersData.h"

namespace Engine {
class GameObject;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace TaskBasedGameplayFramework::CoreModule {

// Spawns the objects listed by a task's VisualBaseGameplayData under _rootTransform. Acting on a
// spawned object raises AnswerSelected with its key, the object's instance id (scenes wire it to
// VisualIdentifierActionsObserver.CheckAction). Spawned objects live until Dispose; the
// identifiers recorded for their keys stay after it.
class TaskVisualIdentifierProvider : public Engine::Behaviour, public IVisualizationProvider {
public:
    static void Reflect(Engine::TypeBuilder<TaskVisualIdentifierProvider>& t);

    void InitialProvider(Data::BaseGameplayData* data) override { Spawn(data); }
    // Copies each entry's template under the root, in list order. `data` must be visual gameplay
    // data (std::bad_cast for another kind, an error for plain or no data).
    void Spawn(Data::BaseGameplayData* data);
    // Null for an object that is gone or was disposed.
    Engine::GameObject* GetByObjectIdentifier(int id) override;
    std::vector<int> GetIdentifiersByVisualId(int id) override;
    // Destroys every spawned object (at the end of the frame) and forgets it.
    void Dispose();

    CoreFramework::EngineExtensionsModule::InspectorEventExtensions::InspectorIntEvent& AnswerSelected() {
        return _answerSelected;
    }

private:
    Engine::Ref<Engine::Transform> _rootTransform;
    CoreFramework::EngineExtensionsModule::InspectorEventExtensions::InspectorIntEvent _answerSelected;
    CoreFramework::EngineExtensionsModule::InspectorEventExtensions::InspectorTransformEvent _objectSpawned;
    std::unordered_map<int, Engine::Ref<Engine::GameObject>> _spawnedObjects;
    std::unordered_map<int, Data::IdentifiersData> _idPair;
};

}  // namespace TaskBasedGameplayFramework::CoreModule
