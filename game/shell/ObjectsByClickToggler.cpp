/*
 * Flips two optional objects on a click, one after the other, through a shared helper that skips
 * an unassigned reference.
 */
#include "game/shell/ObjectsByClickToggler.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeBuilder.h"

namespace Curova::Common {
namespace {

void Invert(const Engine::Ref<Engine::GameObject>& object) {
    if (object) object->SetActive(!object->activeSelf());
}

}  // namespace

void ObjectsByClickToggler::Reflect(Engine::TypeBuilder<ObjectsByClickToggler>& t) {
    t.Field("_firstObject", &ObjectsByClickToggler::_firstObject)
        .Field("_secondObject", &ObjectsByClickToggler::_secondObject);
}

void ObjectsByClickToggler::OnPointerClick(Engine::EventSystems::PointerEventData&) {
    // If both references named the same object, the second call would undo the first.
    Invert(_firstObject);
    Invert(_secondObject);
}

}  // namespace Curova::Common
