#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Curova::AnimatorBehaviours {

// Registers the hero animators, the layer and state setters, the state behaviours (records of
// Engine.Animation.StateMachineBehaviour for controller files) and their parameter records.
void RegisterAnimatorsTypes(Engine::TypeRegistry& registry);

}  // namespace Curova::AnimatorBehaviours
