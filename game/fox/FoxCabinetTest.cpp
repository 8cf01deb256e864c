/*
 * Checks the fox cabinet: when the spray fires in the mouth, how sweat drops fade, and how
 * temperature levels choose colours and positions. The spray fixture builds a mouth trigger and
 * two tools, and its tests move a tool by setting its position, step the world and collect the
 * times at which a recorder takes notes. Two permission filters show whether the mouth currently
 * counts as being sprayed. The remaining tests load smaller scenes on the shared base fixture.
 * Linear easing and frames of 1/60 s make the expected values simple arithmetic.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/LogCapture.h"
#include "engine/tween/TweenEngine.h"
#include "framework/filters/DefaultFilter.h"
#include "framework/testing/Recorder.h"
#include "game/common/channels/ChannelsTypes.h"
#include "game/common/drag/DragTypes.h"
#include "game/common/drag/ReturnerToTray.h"
#include "game/common/filters/FiltersTypes.h"
#include "game/fox/FoxSprayLogic.h"
#include "game/fox/FoxTypes.h"
#include "game/fox/SweatDropsFadeLogic.h"
#include "game/fox/TemperatureColorChanger.h"
#include "game/fox/TemperatureTransformChanger.h"
#include "gameplay/GameplayTypes.h"
#include "gameplay/testing/SceneFixture.h"

namespace Curova::CabinetFox {
namespace {

using CoreFramework::FiltersModule::DefaultFilter;
using Engine::GameObject;
using Engine::Vector3;

// Has to equal _timeBetweenSprays in the scene text, which is written there as a literal.
constexpr float kT = 0.5f;  // the time between sprays in the scene below
constexpr float kFrame = 1.f / 60;

// Registers what the scenes name and captures the log. It loads no scene, so tests that use it
// directly bring their own.
class FoxCabinetTest : public Gameplay::Testing::SceneFixture {
protected:
    FoxCabinetTest() {
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
        Gameplay::RegisterGameplayTypes(registry);
        Channels::RegisterChannelsTypes(registry);
        DragAndDrop::RegisterDragTypes(registry);
        Filters::RegisterFiltersTypes(registry);
        RegisterFoxTypes(registry);
        // The fade test expects exact fractions, such as half the alpha after half the time, which
        // need a linear ease.
        Engine::Tween::TweenEngine::Current().SetDefaultEase(Engine::Tween::Ease::Linear);
    }

    Engine::Testing::LogCapture _log;
};

// The fox's mouth (a trigger at the origin with the spray logic, T = 0.5 s) and two tools lying
// away from it on kinematic bodies: the spray (identifier 4, which the comparer accepts) with its
// tray returner, rocker and bouncer, and a brush (identifier 5). A spray notes "spray" and
// copies the inactive "Burst" at the spawn point (1, 2).
class FoxSprayTest : public FoxCabinetTest {
protected:
    FoxSprayTest() {
        // Tilts to 20 degrees about z and then returns to 0, so a tilt above 0 shows that the
        // rocking is under way.
        _content.Write("rock.asset.json", R"({"$type": "CoreFramework.TransformModule.Datas.SequenceData",
            "_duration": 0.4, "_vector3values": [[0, 0, 20], [0, 0, 0]], "_easeType": "Linear"})");
        _content.Write("bounce.asset.json", R"({"$type": "CoreFramework.TransformModule.Scaling.Datas.ScaleData",
            "_scales": [[1.2, 1.2], [1, 1]], "_duration": 0.2, "_easeType": "Linear"})");
        // Tools start at x = 6, clear of the mouth at the origin. The extra text is pasted in
        // after the last component, so it is either empty or starts with a comma.
        const auto tool = [](const char* id, int identifier, const char* extra) {
            return std::string(R"({"id": ")") + id + R"(", "name": ")" + id +
                   R"(", "transform": {"position": [6, 0, 0]}, "components": [
                {"type": "Engine.Physics2D.Rigidbody2D", "_bodyType": "Kinematic"},
                {"type": "Engine.Physics2D.BoxCollider2D"},
                {"type": "TaskBasedGameplayFramework.CoreModule.ObjectIdentifier",
                 "_identifiersData": {"_selectedIdentifiers": [)" +
                   std::to_string(identifier) + "]}}" + extra + "]}";
        };
        Load(R"({"objects": [)" + PointerSceneObjects() + "," + RecorderObject("spray") + "," +
             tool("Spray", 4, R"(,
                {"type": "Curova.DragAndDrop.ReturnerToTray", "_returnDuration": 0.2},
                {"type": "CoreFramework.TransformModule.Rotations.SequencedRotator", "_sequenceData": "rock.asset.json",
                 "_selfTransform": "#Spray"},
                {"type": "CoreFramework.TransformModule.Scaling.BounceScaler", "_scaleData": "bounce.asset.json",
                 "_selfTransform": "#Spray"})") +
             "," + tool("Brush", 5, "") + R"(,
            {"id": "Burst", "name": "Burst", "active": false, "transform": {"rotation": 30},
             "components": [{"type": "Tests.Framework.Recorder"}]},
            {"id": "SpawnPoint", "name": "SpawnPoint", "transform": {"position": [1, 2, 0]}},
            {"id": "sprayFilter", "name": "SprayFilter", "components": [
              {"type": "CoreFramework.FiltersModule.DefaultFilter", "_permissionState": false}]},
            {"id": "tapFilter", "name": "TapFilter", "components": [
              {"type": "CoreFramework.FiltersModule.DefaultFilter", "_permissionState": true}]},
            {"id": "Mouth", "name": "Mouth", "components": [
              {"type": "Engine.Physics2D.BoxCollider2D", "_isTrigger": true},
              {"type": "Curova.Filters.ColliderIdentifierTagComparer", "_identifierData": {"_selectedIdentifiers": [4]}},
              {"type": "CoreFramework.ActionModule.SimpleAction", "_actionInvoked": )" +
             R"([{"target": "#spray/Tests.Framework.Recorder", "method": "Note"}])" + R"(},
              {"type": "Curova.CabinetFox.FoxSprayLogic", "_timeBetweenSprays": 0.5,
               "_returnerToTray": "#Spray/Curova.DragAndDrop.ReturnerToTray",
               "_colliderIdentifierTagComparer": "#Mouth/Curova.Filters.ColliderIdentifierTagComparer",
               "_canSprayAction": "#Mouth/CoreFramework.ActionModule.SimpleAction",
               "_onExitRotator": "#Spray/CoreFramework.TransformModule.Rotations.SequencedRotator",
               "_onSprayScaler": "#Spray/CoreFramework.TransformModule.Scaling.BounceScaler",
               "_canSprayFilter": "#sprayFilter/CoreFramework.FiltersModule.DefaultFilter",
               "_canTapFilter": "#tapFilter/CoreFramework.FiltersModule.DefaultFilter",
               "_particles": "#Burst", "_particlesSpawnPoint": "#SpawnPoint"}]}]})");
        // Lets the components start before the lookups and before a test moves a tool.
        _world.Step(kFrame);
        // Passing true includes inactive objects, which is needed to find the inactive Burst. Two
        // recorders exist at this point, and taking the last one relies on the scene listing Burst
        // after the "spray" recorder.
        _burstTemplate = &Engine::FindObjectsOfType<Framework::Testing::Recorder>(true).back()->gameObject();
        _canSprayFilter = Object("SprayFilter").GetComponent<DefaultFilter>();
        _canTapFilter = Object("TapFilter").GetComponent<DefaultFilter>();
    }

    GameObject& Object(const char* name) { return *GameObject::Find(name); }
    FoxSprayLogic& Logic() { return *Object("Mouth").GetComponent<FoxSprayLogic>(); }
    // Sets the position at once, but the mouth notices an entry or exit only when the world is
    // stepped.
    void Put(const char* tool, Vector3 position) { Object(tool).transform().SetPosition(position); }
    // Each spray runs the action that notes "spray", so the number of notes is the number of
    // sprays since the scene was loaded.
    int Sprays() const { return static_cast<int>(Notes().size()); }

    // Steps `seconds` in frames of 1/60 s and returns the times, from the start of the call,
    // at which sprays came.
    std::vector<float> SprayTimes(float seconds) {
        std::vector<float> times;
        const float start = Engine::Time::time();
        // Adding 0.5 rounds to the nearest frame count, so 2.3 s gives 138 frames even if the
        // division lands slightly below.
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < frames; ++i) {
            const int before = Sprays();
            _world.Step(kFrame);
            // The time is read after the step, so a spray in the first frame is listed at about
            // 1/60 s and not at 0. A frame adds one entry at most, however many notes it brought.
            if (Sprays() != before) times.push_back(Engine::Time::time() - start);
        }
        return times;
    }
    // Copies of the burst, not counting the template.
    std::vector<GameObject*> Bursts() {
        std::vector<GameObject*> copies;
        // Inactive objects are included, so a copy counts whether or not it is active.
        for (auto* recorder : Engine::FindObjectsOfType<Framework::Testing::Recorder>(true)) {
            GameObject& object = recorder->gameObject();
            // A name check alone would count the template if it is also called "Burst", so it is
            // excluded by address.
            if (object.name() == "Burst" && &object != _burstTemplate) copies.push_back(&object);
        }
        return copies;
    }

    GameObject* _burstTemplate = nullptr;
    DefaultFilter* _canSprayFilter = nullptr;
    DefaultFilter* _canTapFilter = nullptr;
};

TEST_F(FoxSprayTest, SpraysJustAfterEntryThenAboutEveryTwoTAndAfterReentryAfterTPlusAFirstDelay) {
    Put("Spray", {0, 0, 0});
    // Sprays come at the first delay d, then at about d + 1 and d + 2 s, so 2.3 s holds three of
    // them as long as d is below 0.3 s.
    const std::vector<float> times = SprayTimes(2.3f);
    ASSERT_EQ(times.size(), 3u);
    EXPECT_GT(times[0], FoxSprayLogic::FirstSprayDelay);
    EXPECT_LT(times[0], FoxSprayLogic::FirstSprayDelay + 3 * kFrame) << "just over the first delay";
    // A full cycle is 2T = 1 s: T of playing and T of waiting. The tolerance is 3 frames, or 0.05
    // s.
    EXPECT_NEAR(times[1] - times[0], 2 * kT, 3 * kFrame);
    EXPECT_NEAR(times[2] - times[1], 2 * kT, 3 * kFrame);
    // While the spray is in the mouth, spraying is permitted and tapping is not; leaving swaps the
    // two.
    EXPECT_TRUE(_canSprayFilter->IsPermitted());
    EXPECT_FALSE(_canTapFilter->IsPermitted());

    // Out while no spray plays (0.2 s after the last one's T of playing), and straight back in.
    EXPECT_TRUE(SprayTimes(times[2] + kT + 0.2f - 2.3f).empty());
    // Kept for the failure message, to show the scale just before the exit.
    const Vector3 bounced = Object("Spray").transform().localScale();
    Put("Spray", {6, 0, 0});
    // One frame is enough for the exit to be noticed, the filters to swap and the scale to return
    // to 1.
    _world.Step(kFrame);
    EXPECT_FALSE(_canSprayFilter->IsPermitted());
    EXPECT_TRUE(_canTapFilter->IsPermitted());
    EXPECT_EQ(Object("Spray").transform().localScale(), Vector3(1, 1, 0)) << "the bounce is reset, was " << bounced.x;
    Put("Spray", {0, 0, 0});
    // On re-entry the wait is T plus the first delay, unlike the first entry. The window of 1 s
    // holds just one spray, because another would follow a whole cycle later.
    const std::vector<float> again = SprayTimes(1.f);
    ASSERT_FALSE(again.empty());
    EXPECT_GT(again[0], kT + FoxSprayLogic::FirstSprayDelay);
    EXPECT_LT(again[0], kT + FoxSprayLogic::FirstSprayDelay + 3 * kFrame);

    EXPECT_EQ(again.size(), 1u) << again.back();
    const auto bursts = Bursts();
    // Three sprays before the exit and one after the return.
    ASSERT_EQ(bursts.size(), 4u) << "one burst a spray";
    EXPECT_EQ(bursts[0]->transform().position(), Vector3(1, 2, 0));
    // The template is turned by 30 degrees, so an angle of 0 shows that copies take the spawn
    // point's position without that rotation.
    EXPECT_NEAR(bursts[0]->transform().eulerAngles().z, 0, 1e-3f) << "without the template's rotation";
    EXPECT_EQ(_log.failureCount(), 0) << _log.Dump();
}

TEST_F(FoxSprayTest, AColliderTheComparerRefusesNeitherStartsNorStopsSpraying) {
    Put("Brush", {0, 0, 0});
    // Longer than a full cycle, so an accepted tool would have sprayed by now.
    EXPECT_TRUE(SprayTimes(1.5f).empty());

    Put("Spray", {0, 0, 0});
    // Long enough for the first delay, and much shorter than the wait for a second spray.
    SprayTimes(0.2f);
    EXPECT_EQ(Sprays(), 1);
    // The spray stays in the mouth while the refused collider leaves, so the cycle has to go on as
    // if nothing had happened.
    Put("Brush", {6, 0, 0});
    // The second spray is due 1 s after the first, which falls inside this window; the third does
    // not.
    const std::vector<float> times = SprayTimes(1.f);
    EXPECT_EQ(times.size(), 1u) << "the brush leaving the mouth does not stop the spray";
    EXPECT_TRUE(_canSprayFilter->IsPermitted());
}

TEST_F(FoxSprayTest, DisabledDuringASprayItNeverSpraysAgain) {
    Put("Spray", {0, 0, 0});
    SprayTimes(0.2f);
    ASSERT_EQ(Sprays(), 1);
    // At most 0.2 s after entry, the first spray is still within its T = 0.5 s of playing. The
    // next test disables the logic after that span and gets a different result.
    Logic().Disable();
    EXPECT_TRUE(SprayTimes(3.f).empty());
    Put("Spray", {6, 0, 0});
    SprayTimes(0.5f);
    // An exit that was heard would have turned this filter off, as the first test shows.
    EXPECT_TRUE(_canSprayFilter->IsPermitted()) << "exits are not heard either";
    // A new entry does not restart the cycle either.
    Put("Spray", {0, 0, 0});
    EXPECT_TRUE(SprayTimes(3.f).empty());
}

TEST_F(FoxSprayTest, DisabledBetweenSpraysItSpraysOnceMoreWhenTheTimerRunsOut) {
    Put("Spray", {0, 0, 0});
    SprayTimes(0.2f + kT);  // the first spray has played out
    ASSERT_EQ(Sprays(), 1);
    // The time is now 0.7 s after entry: the first spray has finished and the timer for the second
    // is running. Disabling does not stop that timer.
    Logic().Disable();
    // An undisturbed cycle would give several sprays in 4 s. Just one comes, so the cycle ends
    // after it.
    EXPECT_EQ(SprayTimes(4.f).size(), 1u);
}

TEST_F(FoxSprayTest, LeavingTheMouthRocksTheSprayOnlyAfterACompletedReturn) {
    // The rocking turns the object about z, so this one angle shows it.
    const auto tilt = [this] { return Object("Spray").transform().localEulerAngles().z; };
    Put("Spray", {0, 0, 0});
    SprayTimes(0.3f);
    // Moved by hand rather than by the returner, so no return has completed yet and the exit must
    // not start the rocking.
    Put("Spray", {6, 0, 0});
    SprayTimes(0.2f);
    EXPECT_EQ(tilt(), 0) << "never back in the tray yet";

    Put("Spray", {0, 0, 0});
    SprayTimes(0.3f);
    Object("Spray").GetComponent<DragAndDrop::ReturnerToTray>()->ReturnToTray();
    // Half of the 0.2 s return. The spray is on its way out of the mouth, but its return is not
    // complete.
    SprayTimes(0.1f);
    EXPECT_EQ(tilt(), 0) << "the return carries it out of the mouth while it is scheduled";
    // More than the rest of the return, so the spray is at rest in the tray before the next entry.
    SprayTimes(0.5f);
    ASSERT_EQ(Object("Spray").transform().position(), Vector3(6, 0, 0)) << "back in the tray";

    Put("Spray", {0, 0, 0});
    SprayTimes(0.3f);
    // Outside the mouth, but not at the tray position of x = 6. This exit comes after a completed
    // return, so it does start the rocking.
    Put("Spray", {4, 0, 0});
    SprayTimes(0.2f);
    // The limit of 5 is well below the 20 degree peak, so the check does not depend on the exact
    // frame.
    EXPECT_GT(tilt(), 5) << "rocking after the completed return";
}

// Drops "a" and "b" at alpha 1, fading out over 3.6 s linearly.
TEST_F(FoxCabinetTest, FadingTheDropsAgainStartsFromTheirCurrentAlpha) {
    const auto roots = Load(R"({"objects": [
        {"id": "a", "name": "a", "components": [{"type": "Engine.SpriteRenderer"}]},
        {"id": "b", "name": "b", "components": [{"type": "Engine.SpriteRenderer", "color": [1, 1, 1, 0.5]}]},
        {"id": "drops", "name": "Drops", "components": [{"type": "Curova.CabinetFox.SweatDropsFadeLogic",
          "_dropRenderers": ["#a", "#b"], "_ease": "Linear", "_defaultAlpha": 0.8}]}]})");
    // The index follows the order of the objects in the scene text: 0 is a, 1 is b, and the drops
    // object is 2.
    auto alpha = [&](int i) { return roots[static_cast<std::size_t>(i)]->GetComponent<Engine::SpriteRenderer>()->color().a; };
    auto* drops = roots[2]->GetComponent<SweatDropsFadeLogic>();
    drops->FadeDropsOut();
    // Half of the 3.6 s fade. Here a goes from 1 to 0.5, and b, which starts at 0.5, goes to 0.25.
    _world.StepSeconds(1.8f + kFrame, kFrame);
    EXPECT_NEAR(alpha(0), 0.5f, 0.01f);
    EXPECT_NEAR(alpha(1), 0.25f, 0.01f);
    // Started in the middle of the first fade, from the alpha each sprite has at this moment.
    drops->FadeDropsOut();
    _world.StepSeconds(1.8f + kFrame, kFrame);
    // Had the first fade kept running to its end, a would be at 0 by now.
    EXPECT_NEAR(alpha(0), 0.25f, 0.01f) << "the first fade is killed; the second runs 0.5 to 0 in 3.6 s";
    // Takes the second fade to about 3.8 s, past its 3.6 s.
    _world.StepSeconds(2.f, kFrame);
    EXPECT_EQ(alpha(0), 0);
    EXPECT_EQ(alpha(1), 0);

    drops->ResetToDefault();
    // Read without stepping the world, so the reset has to write the alpha directly instead of
    // starting a tween.
    EXPECT_FLOAT_EQ(alpha(0), 0.8f) << "at once";
    EXPECT_FLOAT_EQ(alpha(1), 0.8f);
    drops->DisableDrops();
    EXPECT_FALSE(roots[2]->activeSelf());
    // Called while the drops object is inactive, so it has to work without the object being
    // updated.
    drops->EnableDrops();
    EXPECT_TRUE(roots[2]->activeSelf());
}

// A column sprite coloured by level (1 red, 2 blue) and a marker moved by level (1 to x = 1,
// 2 to x = 2, in 0.5 s).
TEST_F(FoxCabinetTest, LevelsCountFromOneAndALevelOutsideTheArraysLogsAndChangesNothing) {
    // Writes the colour asset and returns the object that uses it, with a trailing comma for
    // joining. The calls sit inside the argument of Load, so the files exist before the scene is
    // read.
    const auto changer = [this](const std::string& id, const std::string& color) {
        _content.Write(id + ".asset.json",
                       R"({"$type": "CoreFramework.RenderingModule.ColorChangers.Datas.ColorData", "_color": ")" + color + R"("})");
        return R"({"id": ")" + id + R"(", "name": ")" + id + R"(", "components": [
            {"type": "CoreFramework.RenderingModule.ColorChangers.ColorsChanger",
             "_colorizers": ["#column/RenderingModule.ColorChangers.Proxies.SpriteColorProxy"], "_colorData": ")" +
               id + R"(.asset.json"}]},)";
    };
    // Works like changer, with a single target at (x, 0, 0) that the marker reaches in 0.5 s.
    const auto mover = [this](const std::string& id, int x) {
        _content.Write(id + ".asset.json", R"({"$type": "CoreFramework.TransformModule.Datas.SequenceData",
            "_duration": 0.5, "_vector3values": [[)" + std::to_string(x) + R"(, 0, 0]], "_easeType": "Linear"})");
        return R"({"id": ")" + id + R"(", "name": ")" + id + R"(", "components": [
            {"type": "CoreFramework.TransformModule.PositionDisplacement.SequencedMover", "_sequenceData": ")" +
               id + R"(.asset.json", "_selfTransform": "#marker"}]},)";
    };
    // Appended to an object's id to point at a component on it, as in "#warm/" followed by this
    // name.
    const std::string colors = "CoreFramework.RenderingModule.ColorChangers.ColorsChanger";
    const std::string movers = "CoreFramework.TransformModule.PositionDisplacement.SequencedMover";
    Load(R"({"objects": [
        {"id": "column", "name": "Column", "components": [{"type": "Engine.SpriteRenderer"},
          {"type": "RenderingModule.ColorChangers.Proxies.SpriteColorProxy", "_sprite": "#column"}]},
        {"id": "marker", "name": "Marker"},)" +
         changer("warm", "red") + changer("hot", "blue") + mover("up", 1) + mover("higher", 2) + R"(
        {"id": "levels", "name": "Levels", "components": [
          {"type": "Curova.CabinetFox.TemperatureColorChanger", "_levelColors": ["#warm/)" + colors + R"(", "#hot/)" +
         colors + R"("]},
          {"type": "Curova.CabinetFox.TemperatureTransformChanger", "_movers": ["#up/)" + movers + R"(", "#higher/)" +
         movers + R"("]}]}]})");
    GameObject& levels = *GameObject::Find("Levels");
    const Engine::SpriteRenderer& column = *GameObject::Find("Column")->GetComponent<Engine::SpriteRenderer>();
    const Engine::Transform& marker = GameObject::Find("Marker")->transform();
    // The rows run in order on the same scene and build on each other. Level 3 expects red and x =
    // 1 because the row before it set level 1 and a refused level changes nothing. A refused level
    // costs two errors, one from the colour changer and one from the transform changer.
    struct Case {
        int level;
        Engine::Color color;
        float x;
        int errors;
    } cases[] = {{0, Engine::Color::white, 0, 2}, {1, Engine::Color::red, 1, 0}, {2, Engine::Color::blue, 2, 0},
                 {1, Engine::Color::red, 1, 0}, {3, Engine::Color::red, 1, 2}, {-1, Engine::Color::red, 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The log keeps growing over the rows, so each row compares against the count before its
        // own calls.
        const int errorsBefore = _log.failureCount();
        levels.GetComponent<TemperatureColorChanger>()->SetLevel(c.level);
        levels.GetComponent<TemperatureTransformChanger>()->SetLevel(c.level);
        // Longer than the 0.5 s move, so the marker is at rest when it is read.
        _world.StepSeconds(0.6f, kFrame);
        EXPECT_EQ(column.color(), c.color);
        EXPECT_NEAR(marker.position().x, c.x, 1e-3f);
        EXPECT_EQ(_log.failureCount() - errorsBefore, c.errors);
    }
    // The tag in the message tells which of the two components refused the level. The upper bound
    // of 2 is the number of elements in its array.
    EXPECT_TRUE(_log.Contains("[TemperatureColorChanger] Level 3 is outside 1 to 2"));
    EXPECT_TRUE(_log.Contains("[TemperatureTransformChanger] Level 0 is outside 1 to 2"));
}

}  // namespace
}  // namespace Curova::CabinetFox
