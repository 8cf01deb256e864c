/*
 * Calls a method by name on the components of an object and its active descendants. The form
 * without an argument passes typeid(void) and null, so both public forms end in the Detail
 * function, which gathers handles, looks up each component's dynamic type and invokes the first
 * candidate that Takes accepts.
 */
#include "engine/data/BroadcastMessage.h"

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"

namespace Engine {
namespace {

// Only children are tested for being active, so a broadcast sent to an inactive object still
// reaches that object's own components.
void GatherComponents(const GameObject& object, std::vector<Ref<Component>>& components) {
    for (const auto& component : object.components()) components.emplace_back(component.get());
    const Transform& transform = object.transform();
    for (int i = 0; i < transform.childCount(); ++i) {
        const GameObject& child = transform.GetChild(i)->gameObject();
        if (child.activeSelf()) GatherComponents(child, components);
    }
}

bool Takes(const TypeRegistry& registry, const MethodInfo& method, std::type_index type, const void* argument) {
    // Types must be equal, with no conversion: a float argument does not reach an int parameter.
    if (method.argType != type || method.secondArgType != typeid(void)) return false;
    if (!method.argIsObject) return true;
    // For objects `argument` is the address of an Object*, hence the extra dereference. Null fits
    // whatever class the parameter names.
    const Object* object = *static_cast<Object* const*>(argument);
    return object == nullptr || registry.IsA(*object, method.argObjectType);
}

}  // namespace

void BroadcastMessage(GameObject& gameObject, std::string_view method) {
    Detail::BroadcastMessage(gameObject, method, typeid(void), nullptr);
}

namespace Detail {

void BroadcastMessage(GameObject& gameObject, std::string_view method, std::type_index type, const void* argument) {
    std::vector<Ref<Component>> components;
    GatherComponents(gameObject, components);
    const TypeRegistry& registry = TypeRegistry::Instance();
    for (const Ref<Component>& handle : components) {
        Component* component = handle.Get();
        // Tested just before each call and not while gathering, because an earlier call may have
        // destroyed this component.
        if (component == nullptr || component->IsDestroyRequested()) continue;
        const TypeInfo* info = registry.FindDynamic(*component);
        if (info == nullptr) continue;
        for (const MethodInfo* candidate : registry.FindMethods(*info, method)) {
            if (!Takes(registry, *candidate, type, argument)) continue;
            candidate->invoke(*component, argument, nullptr);
            break;
        }
    }
}

}  // namespace Detail
}  // namespace Engine
