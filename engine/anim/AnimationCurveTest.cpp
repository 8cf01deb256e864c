/*
 * Checks curve evaluation, key editing, and the reading of curves and gradients from JSON. The
 * plain tests build curves directly in code. The CurveContent tests parse JSON text through
 * FieldTraits, after the fixture has registered the animation types, and look at either the value
 * or the collected problems. Expected numbers are worked out by hand from the interpolation and
 * wrap rules.
 */
#include "engine/anim/AnimationCurve.h"

#include <gtest/gtest.h>

#include "engine/anim/AnimationTypes.h"
#include "engine/anim/Gradient.h"
#include "engine/data/ContentError.h"
#include "engine/data/TypeRegistry.h"

namespace Engine::Animation {
namespace {

TEST(AnimationCurve, ValuesAtAndBetweenKeysForEachWrapMode) {
    struct Case {
        const char* name;
        WrapMode mode;
        float time;
        float expected;
    } cases[] = {
        {"at first key", WrapMode::Clamp, 0.f, 0.f},       {"at last key", WrapMode::Clamp, 2.f, 1.f},
        {"between", WrapMode::Clamp, 0.5f, 0.25f},         {"clamp after", WrapMode::Clamp, 3.f, 1.f},
        {"clamp before", WrapMode::Clamp, -1.f, 0.f},      {"loop after", WrapMode::Loop, 2.5f, 0.25f},
        {"loop before", WrapMode::Loop, -0.5f, 0.75f},    {"loop two spans on", WrapMode::Loop, 4.5f, 0.25f},
        {"ping-pong after", WrapMode::PingPong, 2.5f, 0.75f}, {"ping-pong before", WrapMode::PingPong, -0.5f, 0.25f},
        {"ping-pong second lap", WrapMode::PingPong, 4.5f, 0.25f},
    };
    // A line of slope 0.5 over 0..2 (its Hermite segments are exact).
    AnimationCurve curve = AnimationCurve::Linear(0.f, 0.f, 2.f, 1.f);
    // Both modes are set to the case's mode, so it applies whichever side of 0..2 the time falls
    // on. Loop at -0.5 lands on 1.5, giving 0.75; PingPong at 4.5 is 0.5 into its second lap of 4
    // seconds, giving 0.25.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        curve.SetPreWrapMode(c.mode);
        curve.SetPostWrapMode(c.mode);
        EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-5f);
    }
}

TEST(AnimationCurve, TangentsShapeTheSegment) {
    // Flat tangents give an ease-in-out: 0.15625 at a quarter of the way (Hermite h01).
    const AnimationCurve eased({{0.f, 0.f, 0.f, 0.f}, {1.f, 1.f, 0.f, 0.f}});
    EXPECT_NEAR(eased.Evaluate(0.25f), 0.15625f, 1e-6f);
    EXPECT_NEAR(eased.Evaluate(0.5f), 0.5f, 1e-6f);
    // An infinite out-tangent holds the earlier value until the next key.
    const AnimationCurve stepped({{0.f, 2.f, 0.f, Mathf::Infinity}, {1.f, 5.f, 0.f, 0.f}});
    // The segment does not ramp at all, even just before the next key; the value jumps to 5 at
    // exactly time 1.
    EXPECT_FLOAT_EQ(stepped.Evaluate(0.99f), 2.f);
    EXPECT_FLOAT_EQ(stepped.Evaluate(1.f), 5.f);
    // Three keys: the middle one is reached exactly, whatever the tangents.
    const AnimationCurve arch({{0.f, 0.f, 0.f, 3.f}, {0.5f, 1.f, 0.f, 0.f}, {1.f, 0.f, -3.f, 0.f}});
    // At a key's own time the segment that starts there has t = 0, where the weight of its first
    // value is 1 and the others are 0.
    EXPECT_FLOAT_EQ(arch.Evaluate(0.5f), 1.f);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(1.f), 0.f);
    EXPECT_FLOAT_EQ(AnimationCurve({{1.f, 7.f, 0.f, 0.f}}).Evaluate(-3.f), 7.f);
}

TEST(AnimationCurve, KeysStaySortedAndUnique) {
    AnimationCurve curve;
    // The keys are in time order after each step: {1}, then {0, 1}, and the second key at time 1
    // is refused. Moving the key at 0 to time 2 leaves {1, 2}, with the moved key at index 1.
    EXPECT_EQ(curve.AddKey(1.f, 1.f), 0);
    EXPECT_EQ(curve.AddKey(0.f, 0.f), 0);
    EXPECT_EQ(curve.AddKey(1.f, 9.f), -1);
    EXPECT_EQ(curve.MoveKey(0, {2.f, 2.f, 0.f, 0.f}), 1);
    EXPECT_EQ(curve.MoveKey(0, {2.f, 5.f, 0.f, 0.f}), -1);  // time taken: unchanged
    // The refused move took the key at 1 out and had to put it back, so both length and contents
    // are checked.
    ASSERT_EQ(curve.length(), 2);
    EXPECT_FLOAT_EQ(curve.keys()[0].time, 1.f);
    EXPECT_FLOAT_EQ(curve.keys()[1].value, 2.f);
}

// Wrap and gradient modes are written as names in JSON, and RegisterAnimationTypes supplies those
// names. SetUp runs before each test, so the registration is repeated for each one.
class CurveContent : public ::testing::Test {
protected:
    void SetUp() override { RegisterAnimationTypes(TypeRegistry::Instance()); }

    // Parses `json` as a T and hands the messages back through `problems` if asked. Nothing is
    // thrown for content problems, so a test that passes no list sees only the resulting value.
    template <class T>
    T Read(const char* json, std::vector<std::string>* problems = nullptr) {
        ReadContext context("test.json");
        T value;
        FieldTraits<T>::Read(Json::parse(json), value, context);
        if (problems != nullptr) *problems = context.problems();
        return value;
    }
};

TEST_F(CurveContent, CurveReadsKeysTangentsAndWrapModes) {
    const auto curve = Read<AnimationCurve>(R"({"keys": [[0, 0], [1, 2, 2, 2]], "postWrapMode": "Loop"})");
    ASSERT_EQ(curve.length(), 2);
    EXPECT_FLOAT_EQ(curve.keys()[1].inTangent, 2.f);
    EXPECT_EQ(curve.postWrapMode(), WrapMode::Loop);
    EXPECT_EQ(curve.preWrapMode(), WrapMode::Clamp);
    // The bare array form, with a single key whose value holds at any time.
    EXPECT_FLOAT_EQ(Read<AnimationCurve>("[[0, 3]]").Evaluate(5.f), 3.f);

    WriteContext write(false);
    const Json written = FieldTraits<AnimationCurve>::Write(curve, write);
    ReadContext again("again.json");
    AnimationCurve copy;
    FieldTraits<AnimationCurve>::Read(written, copy, again);
    EXPECT_FALSE(again.HasProblems());
    // Time 1.5 lies past the last key, so this also checks that the wrap mode was written. Loop
    // maps it to 0.5, where the value is 1 - 0.25 = 0.75; Clamp would give 2.
    EXPECT_FLOAT_EQ(copy.Evaluate(1.5f), curve.Evaluate(1.5f));
}

TEST_F(CurveContent, BadCurvesAndGradientsAreReported) {
    struct Case {
        const char* json;
        const char* problem;
    } curves[] = {
        {R"([[1, 0], [0, 1]])", "key times must increase"},
        {R"([[0, 0, 1]])", "[time, value]"},
        {R"({"keys": [], "preWrapMode": "Sideways"})", "unknown value"},
        {R"({"key": []})", "unknown curve key"},
    };
    for (const Case& c : curves) {
        SCOPED_TRACE(c.json);
        std::vector<std::string> problems;
        Read<AnimationCurve>(c.json, &problems);
        ASSERT_FALSE(problems.empty());
        // Only the first message is compared, as a substring, because one mistake can cause
        // several: {"key": []} reports the unknown key and then the missing "keys".
        EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
    }
    std::vector<std::string> problems;
    Read<Gradient>(R"({"colorKeys": [{"color": "#FF0000", "time": 2}]})", &problems);
    // The colour itself is valid, so the time of 2 must be the single problem.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("0..1"), std::string::npos);
}

TEST_F(CurveContent, GradientValuesAtAndBetweenKeys) {
    const auto gradient = Read<Gradient>(R"({
        "colorKeys": [{"color": "#FF0000", "time": 0.25}, {"color": [0, 0, 1], "time": 0.75}],
        "alphaKeys": [{"alpha": 1, "time": 0}, {"alpha": 0, "time": 1}]})");
    struct Case {
        float time;
        Color expected;
    } blend[] = {
        {0.f, {1.f, 0.f, 0.f, 1.f}},      // before the first colour key
        {0.25f, {1.f, 0.f, 0.f, 0.75f}},  // at a key
        {0.5f, {0.5f, 0.f, 0.5f, 0.5f}},  // between keys
        {1.f, {0.f, 0.f, 1.f, 0.f}},      // after the last
        {7.f, {0.f, 0.f, 1.f, 0.f}},      // times are clamped
    };
    // Colour and alpha have separate key lists. Time 0.5 is halfway between the colour keys at
    // 0.25 and 0.75 and halfway between the alpha keys at 0 and 1, so red, blue and alpha are each
    // 0.5.
    for (const Case& c : blend) {
        SCOPED_TRACE(c.time);
        EXPECT_EQ(gradient.Evaluate(c.time), c.expected) << gradient.Evaluate(c.time);
    }
    Gradient fixed = gradient;
    fixed.SetMode(GradientMode::Fixed);
    // Each list steps on its own: the next colour key, at 0.75, is blue, and the next alpha key,
    // at 1, is 0.
    EXPECT_EQ(fixed.Evaluate(0.5f), Color(0.f, 0.f, 1.f, 0.f));  // the next keys' values
    // Exactly on a colour key that key's own colour is used, while alpha still comes from its next
    // key at 1.
    EXPECT_EQ(fixed.Evaluate(0.25f), Color(1.f, 0.f, 0.f, 0.f));
    // A gradient without keys is opaque white.
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::white);
}

}  // namespace
}  // namespace Engine::Animation
