#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Engine::Animation {
class Animator;
}

namespace Utils {

// Turns animation events (calls from clips) into parameter changes of an animator: the integer
// and float parameters are named in content, the bool and trigger ones by the event.
class AnimatorEventsMediator : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<AnimatorEventsMediator>& t);

    void Awake() override;

    // Sets the bool parameter `var` to true (never to false).
    void SetBool(std::string var);
    void SetInteger(int value);
    // `value` is a whole number, set as a float.
    void SetFloat(int value);
    void SetTrigger(std::string parameter);

private:
    std::string _integerParameterName;
    std::string _floatParameterName;
    Engine::Ref<Engine::Animation::Animator> _animator;
    int _integerParameterID = 0;
    int _floatParameterID = 0;
};

}  // namespace Utils
