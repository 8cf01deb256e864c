/*
 * Gathers the registration of the gameplay modules in one call: the registry is handed by
 * reference to ten module functions in a fixed order, and nothing is registered here directly. A
 * new module needs its header included and its call added to the list.
 */
#include "gameplay/GameplayTypes.h"

#include "gameplay/audio/AudioModuleTypes.h"
#include "gameplay/drag/DragTypes.h"
#include "gameplay/hints/HintTypes.h"
#include "gameplay/physics/PhysicsModuleTypes.h"
#include "gameplay/puzzle/PuzzleTypes.h"
#include "gameplay/rendering/RenderingTypes.h"
#include "gameplay/spawner/SpawnerTypes.h"
#include "gameplay/tap/TapTypes.h"
#include "gameplay/task_based/TaskBasedTypes.h"
#include "gameplay/transform/TransformTypes.h"

namespace Gameplay {

void RegisterGameplayTypes(Engine::TypeRegistry& registry) {
    TaskBasedGameplayFramework::RegisterTaskBasedTypes(registry);
    CoreFramework::TapModule::RegisterTapTypes(registry);
    CoreFramework::DragModule::RegisterDragTypes(registry);
    CoreFramework::PhysicsModule::RegisterPhysicsModuleTypes(registry);
    CoreFramework::RenderingModule::RegisterRenderingTypes(registry);
    CoreFramework::TransformModule::RegisterTransformTypes(registry);
    CoreFramework::SpawnerModule::RegisterSpawnerTypes(registry);
    // Puzzle lies in a namespace nested in the task-based framework, whose own types go in first.
    TaskBasedGameplayFramework::PuzzleGameplay::RegisterPuzzleTypes(registry);
    HintFramework::CoreModule::RegisterHintTypes(registry);
    CoreFramework::AudioModule::RegisterAudioModuleTypes(registry);
}

}  // namespace Gameplay
