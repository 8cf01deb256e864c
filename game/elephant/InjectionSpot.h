#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Elephant {

// The spot on the elephant's skin where the needle goes. Showing fades it in after _fadeInDelay,
// hiding fades it out after _fadeOutDelay, each over _fadeTime; also on CommonChannel's show and
// hide signals while the spot is active. A fade does not stop the one before it: where they
// overlap, the later wins. Destroying the spot kills its fades.
class InjectionSpot : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<InjectionSpot>& t);

    void OnEnable() override;
    void OnDisable() override;

    void ShowSpot() { Fade(1, _fadeInDelay); }
    void HideSpot() { Fade(0, _fadeOutDelay); }

private:
    void Fade(float alpha, float delay);

    std::vector<Engine::Ref<Engine::SpriteRenderer>> _renderers;
    float _fadeTime = 0.35f;
    float _fadeInDelay = 0;
    float _fadeOutDelay = 0.5f;
    Engine::Tween::Sequence _activeSequence;
};

}  // namespace Curova::Elephant
