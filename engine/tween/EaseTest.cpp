/*
 * Checks the ease curves by value, without a tween or a world. One test pins the two ends of each
 * curve, one compares chosen points with numbers worked out from the formulas, and one checks the
 * mirror symmetry of the in-out curves.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <string>

namespace Engine::Tween {
namespace {

// Unset is left out because it evaluates as Linear. The list is kept by hand: a new ease is tested
// at its ends only once it is added here.
constexpr Ease kAllEases[] = {
    Ease::Linear,       Ease::InSine,  Ease::OutSine,  Ease::InOutSine,  Ease::InQuad,     Ease::OutQuad,
    Ease::InOutQuad,    Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::InQuart,    Ease::OutQuart,
    Ease::InOutQuart,   Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, Ease::InExpo,     Ease::OutExpo,
    Ease::InOutExpo,    Ease::InCirc,  Ease::OutCirc,  Ease::InOutCirc,  Ease::InElastic,  Ease::OutElastic,
    Ease::InOutElastic, Ease::InBack,  Ease::OutBack,  Ease::InOutBack,  Ease::InBounce,   Ease::OutBounce,
    Ease::InOutBounce,  Ease::Flash,   Ease::InFlash,  Ease::OutFlash,   Ease::InOutFlash,
};

TEST(Easing, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (Ease ease : kAllEases) {
        // Names the failing ease by its enum number.
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_NEAR(EvaluateEase(ease, 0.f), 0.f, 1e-6f);
        EXPECT_NEAR(EvaluateEase(ease, 1.f), 1.f, 1e-6f);
    }
}

// The midpoint t = 0.5 suits in and out curves, since the two results add up to 1: InBounce
// 0.234375 and OutBounce 0.765625. In-out curves are 0.5 there whatever their shape, so some are
// read at 0.25, where InOutQuad gives 0.5 * 0.5 * 0.5 = 0.125.
TEST(Easing, ValuesAtFixedPoints) {
    struct Case {
        const char* name;
        Ease ease;
        float t;
        float expected;
    } cases[] = {
        {"Linear", Ease::Linear, 0.3f, 0.3f},
        {"InSine", Ease::InSine, 0.5f, 0.2928932f},
        {"OutSine", Ease::OutSine, 0.5f, 0.7071068f},
        {"InOutSine", Ease::InOutSine, 0.25f, 0.1464466f},
        {"InQuad", Ease::InQuad, 0.5f, 0.25f},
        {"OutQuad", Ease::OutQuad, 0.5f, 0.75f},
        {"InOutQuad", Ease::InOutQuad, 0.25f, 0.125f},
        {"InOutQuad late", Ease::InOutQuad, 0.75f, 0.875f},
        {"InCubic", Ease::InCubic, 0.5f, 0.125f},
        {"OutCubic", Ease::OutCubic, 0.5f, 0.875f},
        {"InQuart", Ease::InQuart, 0.5f, 0.0625f},
        {"OutQuint", Ease::OutQuint, 0.5f, 0.96875f},
        {"InExpo", Ease::InExpo, 0.5f, 0.03125f},
        {"OutExpo", Ease::OutExpo, 0.5f, 0.96875f},
        {"InOutExpo", Ease::InOutExpo, 0.5f, 0.5f},
        {"InCirc", Ease::InCirc, 0.5f, 0.1339746f},
        {"OutCirc", Ease::OutCirc, 0.5f, 0.8660254f},
        {"InElastic", Ease::InElastic, 0.5f, -0.015625f},
        {"OutElastic", Ease::OutElastic, 0.5f, 1.015625f},
        {"InBack undershoots", Ease::InBack, 0.5f, -0.0876975f},
        {"OutBack overshoots", Ease::OutBack, 0.5f, 1.0876975f},
        {"OutBounce", Ease::OutBounce, 0.5f, 0.765625f},
        {"InBounce", Ease::InBounce, 0.5f, 0.234375f},
        {"InOutBounce", Ease::InOutBounce, 0.5f, 0.5f},
        {"Flash first peak", Ease::Flash, 1.f / 3.f, 1.f},
        {"Flash back at start", Ease::Flash, 2.f / 3.f, 0.f},
        {"InFlash grows", Ease::InFlash, 1.f / 3.f, 1.f / 3.f},
        {"OutFlash fades", Ease::OutFlash, 2.f / 3.f, 2.f / 3.f},
    };
    // The tolerance covers expected values rounded to seven decimals and thirds that a float
    // cannot hold exactly.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(Easing, InOutEasesAreSymmetricAboutTheMiddle) {
    const Ease inOut[] = {Ease::InOutSine,  Ease::InOutQuad,  Ease::InOutCubic, Ease::InOutQuart,
                          Ease::InOutQuint, Ease::InOutExpo,  Ease::InOutCirc,  Ease::InOutElastic,
                          Ease::InOutBack,  Ease::InOutBounce};
    for (Ease ease : inOut) {
        SCOPED_TRACE(static_cast<int>(ease));
        // Each t lies in the first half and its partner 1 - t in the second, so both branches of
        // InOut are compared. For InOutQuad, 0.2 gives 0.08 and 0.8 gives 0.92.
        for (float t : {0.1f, 0.2f, 0.35f, 0.45f}) {
            EXPECT_NEAR(EvaluateEase(ease, t) + EvaluateEase(ease, 1.f - t), 1.f, 1e-5f) << "t=" << t;
        }
    }
}

}  // namespace
}  // namespace Engine::Tween
