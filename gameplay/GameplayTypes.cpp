#include "gameplay/GameplayTypes.h"

#include "gameplay/drag/DragTypes.h"
#include "gameplay/physics/PhysicsModuleTypes.h"
#include "gameplay/tap/TapTypes.h"

namespace Gameplay {

void RegisterGameplayTypes(Engine::TypeRegistry& registry) {
    CoreFramework::TapModule::RegisterTapTypes(registry);
    CoreFramework::DragModule::RegisterDragTypes(registry);
    CoreFramework::PhysicsModule::RegisterPhysicsModuleTypes(registry);
}

}  // namespace Gameplay
