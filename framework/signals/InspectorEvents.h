#pragma once

#include <string>

#include "engine/events/Event.h"
#include "engine/input/PointerEventData.h"
#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"

// Editor-wired events with one typed argument, raised by SignalToInspectorEvent.
namespace Quen::SimpleIoC::Modules::Signals::InspectorEvents {

using FloatInspectorEvent = Engine::Event<float>;
using IntInspectorEvent = Engine::Event<int>;
using InspectorBoolEvent = Engine::Event<bool>;
using InspectorBoundsEvent = Engine::Event<Engine::Bounds>;
using InspectorCollider2DEvent = Engine::Event<Engine::Physics2D::Collider2D*>;
using InspectorCollision2DEvent = Engine::Event<Engine::Physics2D::Collision2D>;
using InspectorSceneObjectEvent = Engine::Event<Engine::GameObject*>;
using InspectorPointerEvent = Engine::Event<Engine::EventSystems::PointerEventData*>;
using InspectorRectEvent = Engine::Event<Engine::Rect>;
using InspectorStringEvent = Engine::Event<std::string>;
using InspectorVector2Event = Engine::Event<Engine::Vector2>;
using InspectorVector3Event = Engine::Event<Engine::Vector3>;

}  // namespace Quen::SimpleIoC::Modules::Signals::InspectorEvents
