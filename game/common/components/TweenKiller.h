#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {
class Transform;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Curova::TweenHelpers {

// Stops tweens without completing them: all of them, or those of one transform.
class TweenKiller : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<TweenKiller>& t);

    void KillTweenAll();
    void KillTweenByTransform(Engine::Transform* target);
};

}  // namespace Curova::TweenHelpers
