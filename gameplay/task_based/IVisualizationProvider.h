#pragma once

#include <vector>

#include "gameplay/task_based/BaseGameplayData.h"

namespace Engine {
class GameObject;
}

namespace TaskBasedGameplayFramework::CoreModule {

// Spawns the objects of a task and maps each to a key (its instance id) and its identifiers, so a
// player action on an object becomes a purpose check and a step finds its object again.
class IVisualizationProvider {
public:
    virtual ~IVisualizationProvider() = default;

    virtual void InitialProvider(Data::BaseGameplayData* data) = 0;
    // The live object of a key, or null when it is gone. Throws std::out_of_range for a key that
    // was never recorded.
    virtual Engine::GameObject* GetByObjectIdentifier(int id) = 0;
    // The selected identifiers recorded for a key; std::out_of_range when it was never recorded.
    virtual std::vector<int> GetIdentifiersByVisualId(int id) = 0;
};

}  // namespace TaskBasedGameplayFramework::CoreModule
