/*
 * Checks the jump formulas directly on the asset, then plays jumps frame by frame on a frog that
 * carries both a Jumper and a SimpleJump. Both components read the same asset, and both note
 * "landed" in one shared log, so each test runs only one of them. Heights are sampled once per
 * frame, which is why peaks are compared with a tolerance of 0.1, while end positions must match
 * exactly.
 */
#include "gameplay/transform/Jumper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "gameplay/testing/SceneFixture.h"
#include "gameplay/transform/JumpData.h"
#include "gameplay/transform/SimpleJump.h"
#include "gameplay/transform/TransformTypes.h"

namespace TransformModule::PositionDisplacement {
namespace {

using CoreFramework::TransformModule::PositionDisplacement::Datas::JumpData;
using Engine::Vector2;
using Engine::Vector3;
using Strings = std::vector<std::string>;

// A jump asset with the defaults (one hop, reference distance 10, no height below 3, power 5,
// 1 s, linear) and a frog with a jumper and a simple jump that note "landed" and "began".
class JumperTest : public Gameplay::Testing::SceneFixture {
protected:
    // The order matters: types are registered first, then the asset is written, because the scene
    // JSON refers to both. The asset gives only its type, so its fields keep their defaults. The
    // frog is last in the list, hence roots.back().
    JumperTest() {
        CoreFramework::TransformModule::RegisterTransformTypes(Engine::TypeRegistry::Instance());
        _content.Write("jump.asset.json",
                       R"({"$type": "CoreFramework.TransformModule.PositionDisplacement.Datas.JumpData"})");
        const auto roots =
            Load(R"({"objects": [)" + RecorderObject("landed") + "," + RecorderObject("began") + R"(,
            {"id": "frog", "name": "Frog", "components": [
              {"type": "TransformModule.PositionDisplacement.Jumper", "_jumpData": "jump.asset.json",
               "_jumpCompleted": [{"target": "#landed/Tests.Framework.Recorder", "method": "Note"}]},
              {"type": "TransformModule.PositionDisplacement.SimpleJump", "_jumpData": "jump.asset.json",
               "_jumpBegan": [{"target": "#began/Tests.Framework.Recorder", "method": "Note"}],
               "_jumpCompleted": [{"target": "#landed/Tests.Framework.Recorder", "method": "Note"}]}]}]})");
        _frog = &roots.back()->transform();
        _jumper = roots.back()->GetComponent<Jumper>();
        _simpleJump = roots.back()->GetComponent<SimpleJump>();
    }

    // Loads by the same path the two components use, so the formulas are tested on the data the
    // jumps read.
    const JumpData& Data() {
        std::string error;
        return *static_cast<JumpData*>(
            Engine::Assets::Current().Load("jump.asset.json", typeid(JumpData), error));
    }
    // Steps `seconds` in frames of 0.05 s and returns the highest y reached.
    float Highest(float seconds) {
        // Starting from the current y means the result can't be below where the frog began.
        float highest = _frog->position().y;
        // The small slack keeps rounding in the summed steps from adding a frame: 0.95 s must be
        // 19 frames, since a 20th would land the jump.
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f) {
            _world.Step(0.05f);
            highest = std::max(highest, _frog->position().y);
        }
        return highest;
    }

    Engine::Transform* _frog = nullptr;
    Jumper* _jumper = nullptr;
    SimpleJump* _simpleJump = nullptr;
};

TEST_F(JumperTest, TheHeightAndLengthOfAJumpScaleWithItsDistance) {
    // All cases start at (0, 0). The end (2, 8) is sqrt(68), about 8.246, away, so its multiplier
    // is 0.8246, yet its horizontal 2 is below 3 and the height is 0. The end (6, 8) is exactly 10
    // away and gets the full 5 and 1 s.
    struct Case {
        const char* name;
        Vector2 end;
        float multiplier, power, duration;
    } cases[] = {
        {"the reference distance", {10, 0}, 1, 5, 1},
        {"a short hop has no height", {2, 0}, 0.2f, 0, 0.2f},
        {"only the horizontal distance decides the height", {2, 8}, 0.824621f, 0, 0.824621f},
        {"the vertical distance scales it", {6, 8}, 1, 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(Data().GetMultiplier({0, 0}, c.end), c.multiplier, 1e-5f);
        EXPECT_NEAR(Data().GetPower({0, 0}, c.end), c.power, 1e-5f);
        EXPECT_NEAR(Data().GetDuration({0, 0}, c.end), c.duration, 1e-5f);
    }
}

TEST_F(JumperTest, AJumpArcsToItsEndAndRaisesItsEventThere) {
    _jumper->SetPosition({10, 0});
    // Stops one frame short of the 1 s jump, past its peak but before the landing, so no event is
    // due yet.
    EXPECT_NEAR(Highest(0.95f), 5.f, 0.1f);
    EXPECT_TRUE(Notes().empty());
    _world.Step(0.05f);
    EXPECT_EQ(_frog->position(), Vector3(10, 0, 0));
    EXPECT_EQ(Notes(), Strings{"landed"});

    Notes().clear();
    // From x = 4 the distance is 6, which would give height 3 and 0.6 s if worked out anew. The
    // peak near 5 shows that Jump keeps the stored values.
    _frog->SetPosition({4, 0, 0});
    _jumper->Jump();  // the same jump again, from where the frog is now
    EXPECT_NEAR(Highest(1.f), 5.f, 0.1f);
    EXPECT_EQ(_frog->position(), Vector3(10, 0, 0));
    EXPECT_EQ(Notes(), Strings{"landed"});
}

// A distance of 0 makes both height and duration 0. Such a jump must still complete and raise its
// event.
TEST_F(JumperTest, AJumpToWhereItStandsHasNoHeightAndNoLength) {
    _frog->SetPosition({3, 2, 0});
    _jumper->SetPosition({3, 2});
    _world.Step(0.05f);
    EXPECT_EQ(_frog->position(), Vector3(3, 2, 0));
    EXPECT_EQ(Notes(), Strings{"landed"});
}

TEST_F(JumperTest, ANewJumpOrEndJumpKillsTheRunningOneWithoutItsEvent) {
    _jumper->SetPosition({10, 0});
    // Halfway through, the frog is near (5, 5), at the top of its arc. The next jump is measured
    // from there: about 15.8 units, so about 1.58 s, which the 3 s below cover.
    _world.StepSeconds(0.5f, 0.05f);
    _jumper->SetPosition({-10, 0});
    _world.StepSeconds(3.f, 0.05f);
    EXPECT_EQ(_frog->position(), Vector3(-10, 0, 0));
    EXPECT_EQ(Notes(), Strings{"landed"}) << "only the second jump lands";

    Notes().clear();
    _jumper->SetPosition({0, 0});
    _world.StepSeconds(0.5f, 0.05f);
    _jumper->EndJump();
    const Vector3 stopped = _frog->position();
    // The jump had about 0.5 s left, so 2 s would be enough for it to land if it were still
    // running.
    _world.StepSeconds(2.f, 0.05f);
    EXPECT_EQ(_frog->position(), stopped);
    EXPECT_TRUE(Notes().empty());
}

// Start and end are the same point, so scaling by distance would give no height. The peak of 6 is
// the start y of 1 plus the unscaled power of 5, and the landing comes after the unscaled 1 s.
TEST_F(JumperTest, ASimpleJumpHopsOnTheSpotWithTheDatasOwnValues) {
    _frog->SetPosition({1, 1, 0});
    _simpleJump->Jump();
    // Checked before any frame is stepped: the begin event is raised within the Jump call itself.
    EXPECT_EQ(Notes(), Strings{"began"});
    EXPECT_NEAR(Highest(0.95f), 6.f, 0.1f) << "power 5 above the start";
    _world.Step(0.05f);
    EXPECT_EQ(_frog->position(), Vector3(1, 1, 0));
    EXPECT_EQ(Notes(), (Strings{"began", "landed"}));
}

}  // namespace
}  // namespace TransformModule::PositionDisplacement
