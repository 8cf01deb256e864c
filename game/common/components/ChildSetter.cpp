/*
 * Moves a referenced transform under a new parent; the GameObject overload unwraps its argument
 * and leaves the move to the Transform one.
 */
#include "game/common/components/ChildSetter.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeBuilder.h"

namespace Curova::Common {

void ChildSetter::Reflect(Engine::TypeBuilder<ChildSetter>& t) {
    // The casts choose between the overloads, since the bare member name would be ambiguous.
    t.Field("_targetChild", &ChildSetter::_targetChild)
        .Method("SetChild", static_cast<void (ChildSetter::*)(Engine::Transform*)>(&ChildSetter::SetChild))
        .Method("SetChild", static_cast<void (ChildSetter::*)(Engine::GameObject*)>(&ChildSetter::SetChild));
}

void ChildSetter::SetChild(Engine::Transform* parent) {
    Engine::Transform* child = _targetChild.Get();
    // A null parent is ignored and doesn't detach the child.
    if (parent != nullptr && child != nullptr) child->SetParent(parent, true);
}

void ChildSetter::SetChild(Engine::GameObject* parent) {
    if (parent != nullptr) SetChild(&parent->transform());
}

}  // namespace Curova::Common
