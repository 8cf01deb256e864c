/*
 * Loads a small face with two eye bones and a separate eyes object, then checks how watch requests
 * become eye offsets, bone positions and fade weights. Requests travel through the signal channel,
 * either sent directly by SendWatch or raised by an invoker component, and the results are read
 * back from the eyes component and the left and right bone overrides. Time passes only when a test
 * steps the world, so the durations given to StepSeconds decide which stage of a fade or return is
 * seen. Loading again adds a second face beside the first.
 */
#include "game/common/eyes/WatchingEyes.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/skeleton/BoneOverride.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonTypes.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/TweenTypes.h"
#include "framework/signals/Bus.h"
#include "framework/testing/TemporaryContent.h"
#include "game/common/channels/ChannelsTypes.h"
#include "game/common/channels/WatchingEyesChannel.h"
#include "game/common/eyes/EyesTypes.h"
#include "game/common/eyes/WatchingEyesFilter.h"
#include "game/common/eyes/WatchingEyesInvoker.h"
#include "game/common/eyes/WatchingEyesPermission.h"
#include "game/common/eyes/WatchingEyesSetterDispatcher.h"

namespace Curova::WatchingEyes {
namespace {

using Engine::Vector2;
using Engine::Vector3;

// Two eye bones on a head one unit above the root.
constexpr const char* kFace = R"({
  "bones": [{"name": "root"}, {"name": "head", "parent": "root", "y": 1},
            {"name": "eye_left", "parent": "head", "x": -0.5}, {"name": "eye_right", "parent": "head", "x": 0.5}]
})";

// A face whose eyes look from the head (at the world origin's right height, z 0); `useSignals`
// and the data asset's eccentricity vary.
std::string Scene(bool useSignals, const std::string& data) {
    // The text is JSON for two root objects, the face first and the eyes second, an order that
    // Load relies on. References such as #left name the id of an object, not its name. The offsets
    // are measured from the object with id root, placed at (0, 1), while the eyes rest at x -0.5
    // and 0.5. The data path is pasted in without escaping, so it must hold no quotes or
    // backslashes.
    return R"({"objects": [
      {"id": "face", "name": "Face", "components": [{"type": "Engine.Skeletal.SkeletonAnimation", "_skeletonData": "skeletons/Face.json"}],
       "children": [
         {"id": "left", "name": "EyeLeft", "transform": {"position": [-0.5, 0]},
          "components": [{"type": "Engine.Skeletal.BoneOverride", "_boneName": "eye_left"}]},
         {"id": "right", "name": "EyeRight", "transform": {"position": [0.5, 0]},
          "components": [{"type": "Engine.Skeletal.BoneOverride", "_boneName": "eye_right"}]},
         {"id": "root", "name": "Head", "transform": {"position": [0, 1]}}]},
      {"id": "eyes", "name": "Eyes", "components": [
        {"type": "Curova.WatchingEyes.WatchingEyes", "_useSignalsForEnable": )" +
           std::string(useSignals ? "true" : "false") + R"(, "_data": ")" + data + R"(",
         "_eyeBones": ["#left/Engine.Skeletal.BoneOverride", "#right/Engine.Skeletal.BoneOverride"],
         "_rootWatchingEyes": "#root/Engine.Transform"}]}]})";
}

// Holds the content, the world and pointers to the parts of the latest face. SetUp prepares types
// and assets only; each test calls Load itself, because the tests differ in the scene they need.
class WatchingEyesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
        // The scene and the asset files name their types by string, so the types are registered
        // before anything is loaded.
        Engine::Skeletal::RegisterSkeletonTypes(registry);
        Engine::Tween::RegisterTweenTypes(registry);
        Channels::RegisterChannelsTypes(registry);
        RegisterEyesTypes(registry);
        // Round leaves the eccentricity at its default, which acts as a circle: the disable test
        // gets 0.1375 for half a unit upwards, the same as for half a unit to the right. Oval sets
        // 0.6.
        content.Write("eyes/Round.asset.json", R"({"$type": "Curova.WatchingEyes.Data.WatchingEyesData"})");
        content.Write("eyes/Oval.asset.json",
                      R"({"$type": "Curova.WatchingEyes.Data.WatchingEyesData", "_eccentricity": 0.6})");
        // The skeleton is adopted under the very path that the scene gives as _skeletonData, so
        // the two strings must stay equal.
        Engine::Assets::Current().Adopt(Engine::Skeletal::SkeletonData::Read(Engine::Json::parse(kFace), "skeletons/Face.json"),
                                        "skeletons/Face.json");
    }

    // Points face, left, right and eyes at the new objects. Objects of an earlier Load stay in the
    // world and go on hearing signals, so a test that still needs them must save the pointers
    // first.
    void Load(bool useSignals = false, const std::string& data = "eyes/Round.asset.json") {
        const auto roots = world.LoadObjects(Scene(useSignals, data));
        face = roots.at(0)->GetComponent<Engine::Skeletal::SkeletonAnimation>();
        left = roots.at(0)->transform().Find("EyeLeft")->gameObject().GetComponent<Engine::Skeletal::BoneOverride>();
        right = roots.at(0)->transform().Find("EyeRight")->gameObject().GetComponent<Engine::Skeletal::BoneOverride>();
        eyes = roots.at(1)->GetComponent<WatchingEyes>();
        // One step brings the components past their start, so the tests begin with idle eyes.
        world.Step();
    }

    // Takes a world position, not an offset from the head. The signal is shared, so eyes from
    // earlier loads hear it too.
    static void SendWatch(Vector2 position) {
        using Channel = Signals::WatchingEyesChannel;
        Quen::SimpleIoC::Modules::Signals::Bus::GetChannel<Channel>().GetSignal<Channel::OnWatchSignal>().Dispatch(position);
    }

    // Members are destroyed in reverse order, so the world and its objects go before the content
    // they were loaded from.
    Framework::Testing::TemporaryContent content;
    Engine::Testing::TestWorld world;
    Engine::Testing::LogCapture log;
    // Not owned: the objects belong to the world, and the pointers are null until Load has run.
    Engine::Skeletal::SkeletonAnimation* face = nullptr;
    Engine::Skeletal::BoneOverride* left = nullptr;
    Engine::Skeletal::BoneOverride* right = nullptr;
    WatchingEyes* eyes = nullptr;
};

// Within one unit of the head the offset is the distance times the semi axis, 0.5 x 0.275 =
// 0.1375. Further away it stays on the rim. With eccentricity 0.6 the vertical axis is sqrt(1 -
// 0.36) = 0.8 of the horizontal one, so 0.8 x 0.275 = 0.22.
TEST_F(WatchingEyesFixture, OffsetsLieWithinTheEllipse) {
    struct Case {
        const char* name;
        const char* data;
        Vector2 target;  // from the head at (0, 1)
        Vector3 offset;
    } cases[] = {
        {"half a unit right", "eyes/Round.asset.json", {0.5f, 1.f}, {0.1375f, 0.f, 0.f}},
        {"three units right: clamped to the rim", "eyes/Round.asset.json", {3.f, 1.f}, {0.275f, 0.f, 0.f}},
        {"three units up, eccentricity 0.6: b = 0.8 a", "eyes/Oval.asset.json", {0.f, 4.f}, {0.f, 0.22f, 0.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case loads its own face, and eyes then points at the newest one, so the values
        // read below belong to this case.
        Load(false, c.data);
        EXPECT_FLOAT_EQ(eyes->semiMajorAxisDistance(), 0.275f);
        SendWatch(c.target);
        EXPECT_NEAR(eyes->lastEyesOffset().x, c.offset.x, 1e-6f);
        EXPECT_NEAR(eyes->lastEyesOffset().y, c.offset.y, 1e-6f);
    }
    // After the loop eyes is still the one from the last case, the oval.
    EXPECT_FLOAT_EQ(eyes->semiMinorAxisDistance(), 0.8f * 0.275f);
}

TEST_F(WatchingEyesFixture, WatchingMovesTheSkeletonsEyeBones) {
    Load();
    EXPECT_FALSE(left->enabled());  // idle after start
    EXPECT_FLOAT_EQ(left->weight(), 0.f);
    eyes->EnableWatch();
    EXPECT_TRUE(left->enabled());
    // Longer than the fade in, so the weight has reached exactly 1 before the positions are
    // checked.
    world.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(left->weight(), 1.f);

    SendWatch({0.5f, 1.f});  // one step of at most 10 x 1/60 lands on the goal 0.1375 away
    EXPECT_NEAR(left->transform().localPosition().x, -0.5f + 0.1375f, 1e-5f);
    EXPECT_NEAR(right->transform().localPosition().x, 0.5f + 0.1375f, 1e-5f);
    // The goal is now the left rim at -0.275. From 0.1375 that is 0.4125 away, more than one step
    // of 10 / 60 = 0.1667, so the eye stops on its way at -0.5 + 0.1375 - 0.1667 = -0.5292.
    SendWatch({-3.f, 1.f});  // 0.4125 away: one step covers a sixth of a unit
    EXPECT_NEAR(left->transform().localPosition().x, -0.5f + 0.1375f - 10.f / 60.f, 1e-5f);
    // SendWatch has moved the override's transform at once, but the skeleton's pose is compared
    // only after a step, when the override has been applied to the bone.
    world.Step();
    EXPECT_NEAR(face->skeleton()->FindBone("eye_left")->pose.x, left->transform().localPosition().x, 1e-5f);
}

// Disabling runs in two stages, first the way home and then the fade of the weights, each finished
// within 0.55 seconds. Until both are over isAllowedUpdateEyes is false and requests change only
// the stored offset.
TEST_F(WatchingEyesFixture, DisableReturnsHomeThenFadesOutIgnoringRequestsMeanwhile) {
    Load();
    eyes->EnableWatch();
    world.StepSeconds(0.6f);
    SendWatch({0.5f, 1.f});
    eyes->DisableWatch();
    EXPECT_FALSE(eyes->isAllowedUpdateEyes());
    // Half a unit above the head gives 0.5 x 0.275 = 0.1375 in y. The bone keeps the x it had from
    // the request before and its y of 0.
    SendWatch({0.f, 1.5f});  // updates the offset, moves nothing
    EXPECT_NEAR(eyes->lastEyesOffset().y, 0.1375f, 1e-6f);
    EXPECT_NEAR(left->transform().localPosition().x, -0.5f + 0.1375f, 1e-5f);
    EXPECT_NEAR(left->transform().localPosition().y, 0.f, 1e-5f);

    world.StepSeconds(0.55f);  // home again; the weights now fade
    EXPECT_NEAR(left->transform().localPosition().x, -0.5f, 1e-5f);
    EXPECT_TRUE(left->enabled());
    EXPECT_GT(left->weight(), 0.f);
    // Together 1.1 seconds have passed since DisableWatch: the weight is down to 0, both overrides
    // are switched off and updates are allowed again.
    world.StepSeconds(0.55f);
    EXPECT_FLOAT_EQ(left->weight(), 0.f);
    EXPECT_FALSE(left->enabled());
    EXPECT_FALSE(right->enabled());
    EXPECT_TRUE(eyes->isAllowedUpdateEyes());
    // The last step went towards the offset heard during the return.
    EXPECT_GT(left->transform().localPosition().y, 0.f);
}

// _useSignalsForEnable decides only whether the enable and disable signals count. Positions reach
// both faces, whatever the flag says.
TEST_F(WatchingEyesFixture, SignalsEnableOnlyEyesThatUseThem) {
    Load(false);
    // The second Load overwrites eyes and left, so the first face is kept in locals.
    WatchingEyes* deaf = eyes;
    Engine::Skeletal::BoneOverride* deafBone = left;
    Load(true);
    Engine::GameObject* invokerObject = Engine::GameObject::Create("Invoker");
    auto* invoker = invokerObject->AddComponent<WatchingEyesInvoker>();
    invoker->EnableWatch();
    EXPECT_TRUE(left->enabled());
    EXPECT_FALSE(deafBone->enabled());
    invoker->Watch({0.5f, 1.f});  // every eyes component hears where to look
    EXPECT_NEAR(deaf->lastEyesOffset().x, 0.1375f, 1e-6f);
    EXPECT_NEAR(eyes->lastEyesOffset().x, 0.1375f, 1e-6f);
    invoker->DisableWatch();
    EXPECT_FALSE(eyes->isAllowedUpdateEyes());
    EXPECT_TRUE(deaf->isAllowedUpdateEyes());
}

// The permission records each permitted signal, and the filter reports that record. The eyes are
// started or stopped only while the permission's current watching state is set.
TEST_F(WatchingEyesFixture, PermissionGovernsTheEyesAndItsFilterTellsInvokers) {
    Load();
    const auto roots = world.LoadObjects(R"({"objects": [{"id": "rules", "name": "Rules", "components": [
        {"type": "Curova.WatchingEyes.WatchingEyesPermission"},
        {"type": "Curova.WatchingEyes.WatchingEyesFilter", "_watchingPermission": "#rules"},
        {"type": "Curova.WatchingEyes.WatchingEyesInvoker", "_filters": ["#rules/Curova.WatchingEyes.WatchingEyesFilter"]},
        {"type": "Curova.WatchingEyes.WatchingEyesSetterDispatcher"}]}]})");
    auto* permission = roots.at(0)->GetComponent<WatchingEyesPermission>();
    auto* filter = roots.at(0)->GetComponent<WatchingEyesFilter>();
    auto* invoker = roots.at(0)->GetComponent<WatchingEyesInvoker>();
    // The scene gives the dispatcher no _watchingEyes, so the eyes are handed over directly. This
    // must come before the signals, or the permission would have no eyes to start.
    roots.at(0)->GetComponent<WatchingEyesSetterDispatcher>()->DispatchSetWatchingEyes(eyes);

    using Channel = Signals::WatchingEyesChannel;
    auto& permitted = Quen::SimpleIoC::Modules::Signals::Bus::GetChannel<Channel>().GetSignal<Channel::OnPermittedWatchSignal>();
    permitted.Dispatch(false);  // not meant to be watching: only recorded
    EXPECT_FALSE(permission->PermissionState());
    EXPECT_FALSE(filter->IsPermitted());
    EXPECT_FALSE(left->enabled());

    // With the state set, the same signal that was only recorded above now acts on the eyes.
    permission->SetCurrentWatchingState(true);
    permitted.Dispatch(true);  // starts the governed eyes
    EXPECT_TRUE(filter->IsPermitted());
    EXPECT_TRUE(left->enabled());
    permitted.Dispatch(false);
    EXPECT_FALSE(eyes->isAllowedUpdateEyes());
    invoker->TryWatch({0.5f, 1.f});  // watching requests ignore the filters
    EXPECT_NEAR(eyes->lastEyesOffset().x, 0.1375f, 1e-6f);
}

// The reset comes 0.2 seconds into a fade that would still be running. The weight drops to 0 at
// once, and the wait of 0.5 seconds shows that no leftover fade raises it again. The overrides
// stay enabled, unlike after DisableWatch.
TEST_F(WatchingEyesFixture, ResetStopsTheFadeWhereItStands) {
    Load();
    eyes->EnableWatch();
    world.StepSeconds(0.2f);
    eyes->ResetToDefault();
    EXPECT_FLOAT_EQ(left->weight(), 0.f);
    world.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(left->weight(), 0.f);
    EXPECT_TRUE(left->enabled());
    EXPECT_EQ(log.failureCount(), 0) << log.Dump();
}

}  // namespace
}  // namespace Curova::WatchingEyes
