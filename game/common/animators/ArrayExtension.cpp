/*
 * Keeps the random draw and the warning out of the header, so the template there needs neither
 * engine include.
 */
#include "game/common/animators/ArrayExtension.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Curova::AnimatorBehaviours::Extensions {

float DrawUpTo(float sum) { return Engine::Random::Range(0.f, sum); }

void Detail::WarnEmptyPick() { Engine::Log::Warning("[ArrayExtension] SelectItemByChance: no items to pick from."); }

}  // namespace Curova::AnimatorBehaviours::Extensions
