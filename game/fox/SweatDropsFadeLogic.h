#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::CabinetFox {

// The fox's sweat drops, which fade away as the fever goes. A new fade kills the running one and
// starts from the drops' alphas as they are; destroying the component kills its fade.
class SweatDropsFadeLogic : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<SweatDropsFadeLogic>& t);

    void FadeDropsOut() { FadeDrops(0, _fadeOutDuration); }
    // Every drop's alpha goes to `to` over `duration` seconds, all together, with _ease.
    void FadeDrops(float to, float duration);
    // Every drop's alpha becomes _defaultAlpha at once; a running fade goes on from there.
    void ResetToDefault();
    void EnableDrops();
    void DisableDrops();

private:
    float _fadeOutDuration = 3.6f;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _dropRenderers;
    Engine::Tween::Ease _ease = Engine::Tween::Ease::Unset;
    float _defaultAlpha = 1;
    Engine::Tween::Sequence _fadeSequence;
};

}  // namespace Curova::CabinetFox
