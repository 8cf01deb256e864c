/*
 * Makes four built-in classes known to the registry. Each Register call pairs a qualified name
 * with a callback that describes the class, adding a method that can be called by name or a base
 * class where there is one.
 */
#include "engine/data/EngineDataTypes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/data/TypeRegistry.h"

namespace Engine {

void RegisterEngineDataTypes(TypeRegistry& registry) {
    registry.Register<GameObject>("Engine.GameObject",
                                  [](TypeBuilder<GameObject>& t) { t.Method("SetActive", &GameObject::SetActive); });
    registry.Register<Transform>("Engine.Transform", [](TypeBuilder<Transform>&) {});
    // Declaring the base is what relates the two types in the registry, so that a RectTransform
    // can count as a Transform.
    registry.Register<RectTransform>("Engine.RectTransform",
                                     [](TypeBuilder<RectTransform>& t) { t.Base<Transform>(); });
    registry.Register<Behaviour>("Engine.Behaviour",
                                 [](TypeBuilder<Behaviour>& t) { t.Method("SetEnabled", &Behaviour::SetEnabled); });
}

}  // namespace Engine
