/*
 * Ties each component and data class of the physics module to the dotted name under which scene
 * and asset text refers to it. The strings are the contract with that text: a scene that asks for
 * "CoreFramework.PhysicsModule.Collisions.CollisionEnter" finds the class through the entry made
 * here.
 */
#include "gameplay/physics/PhysicsModuleTypes.h"

#include <string>

#include "engine/data/TypeRegistry.h"
#include "gameplay/physics/CircleRayCastData.h"
#include "gameplay/physics/CircleRayCastTrigger.h"
#include "gameplay/physics/CollisionEnter.h"
#include "gameplay/physics/CollisionEnterProxy.h"
#include "gameplay/physics/CollisionExit.h"
#include "gameplay/physics/CollisionExitProxy.h"
#include "gameplay/physics/RigidbodyTypeSetter.h"
#include "gameplay/physics/TriggerEnter.h"
#include "gameplay/physics/TriggerEnterProxy.h"
#include "gameplay/physics/TriggerExit.h"
#include "gameplay/physics/TriggerExitProxy.h"
#include "gameplay/physics/TriggerTransformTransmitter.h"

namespace CoreFramework::PhysicsModule {

// Has to run before a scene that uses these names is loaded. The test fixtures call it from their
// constructors on the shared registry, so in one process it can run several times with the same
// names.
void RegisterPhysicsModuleTypes(Engine::TypeRegistry& registry) {
    const std::string ns = "CoreFramework.PhysicsModule.";
    // Renaming a C++ class leaves its string as it was; changing the string breaks the scenes that
    // spell the old one.
    registry.Register<Triggers::TriggerEnterProxy>(ns + "Triggers.TriggerEnterProxy");
    registry.Register<Triggers::TriggerExitProxy>(ns + "Triggers.TriggerExitProxy");
    registry.Register<Triggers::TriggerEnter>(ns + "Triggers.TriggerEnter");
    registry.Register<Triggers::TriggerExit>(ns + "Triggers.TriggerExit");
    registry.Register<Triggers::TriggerTransformTransmitter>(ns + "Triggers.TriggerTransformTransmitter");
    registry.Register<Collisions::CollisionEnterProxy>(ns + "Collisions.CollisionEnterProxy");
    registry.Register<Collisions::CollisionExitProxy>(ns + "Collisions.CollisionExitProxy");
    registry.Register<Collisions::CollisionEnter>(ns + "Collisions.CollisionEnter");
    registry.Register<Collisions::CollisionExit>(ns + "Collisions.CollisionExit");
    registry.Register<Rigidbodies::RigidbodyTypeSetter>(ns + "Rigidbodies.RigidbodyTypeSetter");
    // The name carries the extra "Data." segment of the C++ namespace RayCasts::Data, unlike the
    // trigger component registered next.
    registry.Register<RayCasts::Data::CircleRayCastData>(ns + "RayCasts.Data.CircleRayCastData");
    registry.Register<RayCasts::CircleRayCastTrigger>(ns + "RayCasts.CircleRayCastTrigger");
}

}  // namespace CoreFramework::PhysicsModule
