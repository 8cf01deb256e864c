#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandlers.h"

namespace Engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Curova::Common {

// On a tap, inverts the active state of each of two objects, each from its own state: two
// objects in opposite states swap, two in the same state both flip.
class ObjectsByClickToggler : public Engine::Behaviour, public Engine::EventSystems::IPointerClickHandler {
public:
    static void Reflect(Engine::TypeBuilder<ObjectsByClickToggler>& t);

    void OnPointerClick(Engine::EventSystems::PointerEventData& eventData) override;

private:
    Engine::Ref<Engine::GameObject> _firstObject;
    Engine::Ref<Engine::GameObject> _secondObject;
};

}  // namespace Curova::Common
