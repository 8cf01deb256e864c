/*
 * Checks the event order, landing pose and collider state of tray returns in a scene loaded from
 * JSON. The events of both tools write notes to one shared recorder, and the fixture moves the
 * tools away from their trays before a test begins. A test then triggers returns, steps the world
 * and compares the whole list of notes, so a missing, extra or misplaced event fails it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/testing/LogCapture.h"
#include "game/common/aspect/AspectTypes.h"
#include "game/common/channels/ChannelsTypes.h"
#include "game/common/drag/DragTypes.h"
#include "game/common/drag/ReturnerToTray.h"
#include "gameplay/testing/SceneFixture.h"

namespace Curova::DragAndDrop {
namespace {

using Engine::GameObject;
using Engine::Vector3;
using Strings = std::vector<std::string>;

// Two tools resting at local (1, 2, 3) in their trays, scale (1, 1, 1): "Slow" returns in 0.2 s and
// goes back automatically when the tray collects, "Instant" returns in no time and stays put.
std::string Tool(const std::string& name, float duration, bool automatically) {
    // Leaves the string and the array open for the caller to close: for "Slow", appending
    // "scheduled" and the closing marks makes the argument "Slow scheduled".
    const std::string note = R"([{"target": "#log/Tests.Framework.Recorder", "method": "Note", "arg": ")" + name + " ";
    // The tool's id lets _itemColliders name the collider on the same object. The resting depth 3
    // differs from the landing depth 0, so the tests can see that z is not restored.
    return R"({"name": ")" + name + R"(Tray", "children": [{"id": ")" + name + R"(", "name": ")" + name +
           R"(", "transform": {"position": [1, 2, 3]}, "components": [
             {"type": "Engine.Physics2D.BoxCollider2D"},
             {"type": "Curova.DragAndDrop.ReturnerToTray", "_returnDuration": )" + std::to_string(duration) +
           R"(, "_itemColliders": ["#)" + name + R"(/Engine.Physics2D.BoxCollider2D"], "_restoreScale": true,
              "_returnAutomatically": )" + (automatically ? "true" : "false") + R"(,
              "ReturningScheduled": )" + note + R"(scheduled"}], "Returned": )" + note + R"(returned"}],
              "OnAutomaticReturn": )" + note + R"(automatic"}]}]}]})";
}

class ReturnerToTrayTest : public Gameplay::Testing::SceneFixture {
protected:
    ReturnerToTrayTest() {
        // The scene names its component types by string, so they are registered before Load.
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
        Engine::Physics2D::RegisterPhysicsTypes(registry);
        Utils::AspectRatio::RegisterAspectTypes(registry);
        Channels::RegisterChannelsTypes(registry);
        RegisterDragTypes(registry);
        Load(R"({"objects": [{"id": "log", "name": "Log", "components": [{"type": "Tests.Framework.Recorder"}]},)" + Tool("Slow", 0.2f, true) + "," + Tool("Instant", 0, false) + "]}");
        // Start has to cache the tray pose before the tools are moved below; otherwise (5, 5, 5)
        // and scale 2 would become the place to return to.
        _world.Step();
        for (const char* name : {"Slow", "Instant"}) {
            Engine::Transform& tool = Transform(name);
            tool.SetLocalPosition({5, 5, 5});
            tool.SetLocalScale({2, 2, 2});
        }
    }
    // Looks the tool up through its tray, "Slow" under "SlowTray", so the tool must be alive and
    // still a child there.
    static Engine::Transform& Transform(const std::string& name) {
        return *GameObject::Find(name + "Tray")->transform().Find(name);
    }
    static ReturnerToTray& Returner(const std::string& name) { return *Transform(name).gameObject().GetComponent<ReturnerToTray>(); }
    static bool ColliderOn(const std::string& name) {
        return Transform(name).gameObject().GetComponent<Engine::Physics2D::BoxCollider2D>()->enabled();
    }

    Engine::Testing::LogCapture _log;
};

TEST_F(ReturnerToTrayTest, AReleaseDuringAClippingAnimationWaitsForItAndASecondReleaseDoesNothing) {
    ReturnerToTray& returner = Returner("Slow");
    returner.SetClippingAnimationPlaying(true);
    returner.ReturnToTray();
    // The first call has set _returningScheduled, so this one adds no second note.
    returner.ReturnToTray();
    // Longer than the 0.2 s flight, so a return that ignored the animation would have landed by
    // now.
    _world.StepSeconds(0.5f);
    EXPECT_EQ(Notes(), (Strings{"Slow scheduled"}));
    EXPECT_EQ(Transform("Slow").localPosition(), Vector3(5, 5, 5)) << "waits for the animation";
    EXPECT_FALSE(ColliderOn("Slow"));

    returner.SetClippingAnimationPlaying(false);
    _world.StepSeconds(0.5f);
    EXPECT_EQ(Notes(), (Strings{"Slow scheduled", "Slow returned"}));
    EXPECT_EQ(Transform("Slow").localPosition(), Vector3(1, 2, 0)) << "the tray place, depth 0";
    EXPECT_EQ(Transform("Slow").localScale(), Vector3(1, 1, 0));
    EXPECT_TRUE(ColliderOn("Slow"));
    // The event is raised inside the call, so the note can be read without another step.
    returner.ReturnToTray();
    EXPECT_EQ(Notes().back(), "Slow scheduled") << "the wait is over: a release returns again";
}

TEST_F(ReturnerToTrayTest, ASecondReleaseWhileMovingStartsAnotherReturnAndBothComplete) {
    Returner("Slow").ReturnToTray();
    _world.Step();
    // No clipping animation plays, so _returningScheduled is false and this release passes the
    // guard. The first flight must still be under way here, or its "returned" note would come
    // before the second "scheduled".
    Returner("Slow").ReturnToTray();
    _world.StepSeconds(0.5f);
    EXPECT_EQ(Notes(), (Strings{"Slow scheduled", "Slow scheduled", "Slow returned", "Slow returned"}));
    EXPECT_EQ(Transform("Slow").localPosition(), Vector3(1, 2, 0));
}

TEST_F(ReturnerToTrayTest, WithDurationZeroTheToolLandsOnTheNextUpdate) {
    Returner("Instant").ReturnToTray();
    // Even with no duration the landing belongs to a world step and not to the call, so only the
    // first note exists yet.
    EXPECT_EQ(Notes(), (Strings{"Instant scheduled"}));
    _world.Step();
    EXPECT_EQ(Notes(), (Strings{"Instant scheduled", "Instant returned"}));
    EXPECT_EQ(Transform("Instant").localPosition(), Vector3(1, 2, 0));
    EXPECT_TRUE(ColliderOn("Instant"));
}

TEST_F(ReturnerToTrayTest, AForcedReturnActsOnlyWhenTheToolReturnsAutomatically) {
    // With _returnAutomatically false the call leaves before its event, its collider change and
    // its motion; the three checks below cover one each.
    Returner("Instant").ForceReturn();
    _world.Step();
    EXPECT_TRUE(Notes().empty());
    EXPECT_TRUE(ColliderOn("Instant"));
    EXPECT_EQ(Transform("Instant").localPosition(), Vector3(5, 5, 5));

    Returner("Slow").ReturnAutomatically();
    _world.StepSeconds(0.5f);
    // No "scheduled" note appears, since a forced return raises its own event, while the landing
    // is reported as for a release.
    EXPECT_EQ(Notes(), (Strings{"Slow automatic", "Slow returned"}));
    EXPECT_FALSE(ColliderOn("Slow")) << "a forced return leaves the colliders off";
}

TEST_F(ReturnerToTrayTest, DestroyingTheToolEndsItsReturnsSilently) {
    Returner("Slow").ReturnToTray();
    _world.Step();
    // Set while the first flight is under way, so the second release takes the waiting path and
    // both kinds of return are pending when the tool is destroyed.
    Returner("Slow").SetClippingAnimationPlaying(true);
    Returner("Slow").ReturnToTray();
    _world.world().Destroy(&Transform("Slow").gameObject());
    // Long enough for the 0.2 s flight, so a sequence that outlived its tool would have left a
    // "returned" note.
    _world.StepSeconds(0.5f);
    EXPECT_EQ(Notes(), (Strings{"Slow scheduled", "Slow scheduled"})) << "neither the moving nor the waiting return lands";
    EXPECT_EQ(_log.failureCount(), 0) << _log.Dump();
}

}  // namespace
}  // namespace Curova::DragAndDrop
