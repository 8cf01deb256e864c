/*
 * Lets callers add a start or end hint point by passing just a scene object: the identifier is
 * looked up on that object, and both are handed to the base dispatcher.
 */
#include "game/common/tutorial/SceneObjectHintPointDispatcher.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeBuilder.h"
#include "gameplay/task_based/IObjectIdentifier.h"

namespace Curova::Tutorial {
namespace {

TaskBasedGameplayFramework::CoreModule::IObjectIdentifier* IdentifierOf(Engine::GameObject* point) {
    // A null object yields a null identifier, as does an object without the component; either case
    // is left to the base class to handle.
    return point != nullptr ? point->GetComponent<TaskBasedGameplayFramework::CoreModule::IObjectIdentifier>()
                            : nullptr;
}

}  // namespace

void SceneObjectHintPointDispatcher::Reflect(Engine::TypeBuilder<SceneObjectHintPointDispatcher>& t) {
    using Self = SceneObjectHintPointDispatcher;
    // The casts pick the one-argument overloads, since the header's using declarations make the
    // base versions visible under the same names.
    t.Base<BaseHintPointDispatcher>()
        .Base<IPointAdder<Engine::GameObject*>>()
        .Method("AddStartPoint", static_cast<void (Self::*)(Engine::GameObject*)>(&Self::AddStartPoint))
        .Method("AddEndPoint", static_cast<void (Self::*)(Engine::GameObject*)>(&Self::AddEndPoint));
}

void SceneObjectHintPointDispatcher::AddStartPoint(Engine::GameObject* point) {
    BaseHintPointDispatcher::AddStartPoint(point, IdentifierOf(point));
}

void SceneObjectHintPointDispatcher::AddEndPoint(Engine::GameObject* point) {
    BaseHintPointDispatcher::AddEndPoint(point, IdentifierOf(point));
}

}  // namespace Curova::Tutorial
