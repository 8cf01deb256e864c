#pragma once

#include <string>

#include "game/common/animators/HeroAnimator.h"

namespace Curova::AnimatorBehaviours {

// The panda: it swallows a pill and has an ultrasound.
class PandaAnimator : public HeroAnimator {
public:
    static void Reflect(Engine::TypeBuilder<PandaAnimator>& t);

    void PlaySwallowPill() { SetTrigger(_swallomPillTrigger); }
    void PlayUltrasound() { SetTrigger(_ultrasoundTrigger); }

private:
    std::string _swallomPillTrigger = "SwallowPill";
    std::string _ultrasoundTrigger = "Ultrasound";
};

}  // namespace Curova::AnimatorBehaviours
