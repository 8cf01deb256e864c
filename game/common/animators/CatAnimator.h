#pragma once

#include <string>

#include "game/common/animators/HeroAnimator.h"

namespace Curova::AnimatorBehaviours {

// The cat: it says ouch and shuts its eyes.
class CatAnimator : public HeroAnimator {
public:
    static void Reflect(Engine::TypeBuilder<CatAnimator>& t);

    void PlayOuch() { SetTrigger(_ouchTrigger); }
    void PlayShuttingEyes() { SetTrigger(_shuttingEyesTrigger); }

private:
    std::string _ouchTrigger = "Ouch";
    std::string _shuttingEyesTrigger = "ShuttingEyes";
};

}  // namespace Curova::AnimatorBehaviours
