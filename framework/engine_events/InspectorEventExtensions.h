/*
 * Names the Engine::Event instantiations whose one or two arguments are fixed, so that components
 * raising an event and code listening to it agree on the types. These are aliases, not new types:
 * InspectorIntEvent and Engine::Event<int> are the same type, so overloads cannot tell them apart.
 */
#pragma once

#include <string>

#include "engine/events/Event.h"
#include "engine/input/PointerEventData.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "framework/engine_events/MoveDirection.h"

namespace Engine {
// Forward declarations are enough because the events carry only pointers to these two. Code that
// uses the object behind the pointer has to include its header itself.
class GameObject;
class Transform;
}  // namespace Engine

// Editor-wired events with typed arguments, the outputs of the framework's components.
namespace CoreFramework::EngineExtensionsModule::InspectorEventExtensions {

using InspectorBoolEvent = Engine::Event<bool>;
using InspectorCollider2DEvent = Engine::Event<Engine::Physics2D::Collider2D*>;
using InspectorCollision2DEvent = Engine::Event<Engine::Physics2D::Collision2D>;
using InspectorFloatEvent = Engine::Event<float>;
using InspectorIntEvent = Engine::Event<int>;
using InspectorSceneObjectEvent = Engine::Event<Engine::GameObject*>;
using InspectorSceneObjectVector2Event = Engine::Event<Engine::GameObject*, Engine::Vector2>;
using InspectorMoveDirectionEvent = Engine::Event<MoveDirection>;
using InspectorPointerDataEvent = Engine::Event<Engine::EventSystems::PointerEventData*>;
using InspectorStringEvent = Engine::Event<std::string>;
using InspectorTransformEvent = Engine::Event<Engine::Transform*>;
using InspectorVector2Event = Engine::Event<Engine::Vector2>;
using InspectorVector3Event = Engine::Event<Engine::Vector3>;

}  // namespace CoreFramework::EngineExtensionsModule::InspectorEventExtensions
