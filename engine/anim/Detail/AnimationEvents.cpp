#include "engine/anim/Detail/AnimationEvents.h"

#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeRegistry.h"

namespace Engine::Animation::Detail {
namespace {

// The event's parameter in the form `method` takes, or null when it takes none of the three kinds.
const void* ArgumentFor(const MethodInfo& method, const AnimationEvent& event, bool& callable) {
    callable = true;
    if (method.argType == typeid(void)) return nullptr;
    if (method.argType == typeid(int)) return &event.intParameter;
    if (method.argType == typeid(float)) return &event.floatParameter;
    if (method.argType == typeid(std::string)) return &event.stringParameter;
    callable = false;
    return nullptr;
}

}  // namespace

int SendAnimationEvent(GameObject& target, const AnimationEvent& event) {
    const TypeRegistry& registry = TypeRegistry::Instance();
    // A method may add or remove components: walk handles taken before the first call.
    std::vector<Ref<Component>> components;
    for (const auto& component : target.components()) components.emplace_back(component.get());
    int called = 0;
    for (const Ref<Component>& ref : components) {
        Component* component = ref.Get();
        if (component == nullptr) continue;
        const TypeInfo* info = registry.FindDynamic(*component);
        if (info == nullptr) continue;
        for (const MethodInfo* method : registry.FindMethods(*info, event.functionName)) {
            bool callable = false;
            const void* argument = ArgumentFor(*method, event, callable);
            if (!callable) continue;
            method->invoke(*component, argument);
            ++called;
            break;
        }
    }
    return called;
}

}  // namespace Engine::Animation::Detail
