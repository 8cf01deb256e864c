#pragma once

#include <string>

#include "game/common/animators/HeroAnimator.h"

namespace Curova::AnimatorBehaviours {

// The tiger: its paws have a layer of their own that takes over from the layer named "Cabinet".
class TigerAnimator : public HeroAnimator {
public:
    static constexpr const char* CabinetLayer = "Cabinet";

    static void Reflect(Engine::TypeBuilder<TigerAnimator>& t);

    void PlayPawsHappy() { SetTrigger(_pawsHappyTrigger); }
    // The paws layer to weight 1 and the "Cabinet" layer (always that name) to 0, or the other
    // way round.
    void EnablePawsLayer(bool enable);

private:
    std::string _pawsHappyTrigger = "PawsHappy";
    std::string _pawsLayerName = "Paws";
};

}  // namespace Curova::AnimatorBehaviours
