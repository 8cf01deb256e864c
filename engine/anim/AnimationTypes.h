#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Engine::Animation {

// Registers the animation components, records and enums, and the loaders of animator controllers
// and clips (Ref<AnimatorController> and Ref<AnimationClip> fields name a file).
void RegisterAnimationTypes(TypeRegistry& registry);

}  // namespace Engine::Animation
