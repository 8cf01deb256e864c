/*
 * Sorts the screen into a ratio type; the result lives in a world service whose constructor reads
 * the screen size.
 */
#include "game/common/aspect/ScreenRatio.h"

#include "engine/core/Screen.h"
#include "engine/core/World.h"

namespace Curova::Utils::AspectRatio {
namespace {

struct ClassifiedScreen {
    explicit ClassifiedScreen(Engine::World&)
        : type(ScreenRatio::Classify(Engine::Screen::width(), Engine::Screen::height())) {}
    RatioType type;
};

}  // namespace

RatioType ScreenRatio::Type() { return Engine::World::Current().Service<ClassifiedScreen>().type; }

RatioType ScreenRatio::Classify(int width, int height) {
    // A height of 0 counts as ratio 0 and ends as VGA. The thresholds run from high to low: 1920 x
    // 1080 is about 1.78, hence HD.
    const float ratio = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 0.f;
    if (ratio >= HDPlusRatio) return RatioType::HD_PLUS;
    if (ratio >= HDRatio) return RatioType::HD;
    if (ratio >= Ratio_3x2) return RatioType::RATIO_3X2;
    return RatioType::VGA;
}

}  // namespace Curova::Utils::AspectRatio
