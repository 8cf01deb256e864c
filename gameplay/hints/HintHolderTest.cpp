/*
 * Runs hint holders, handlers and a dispatcher together in a loaded scene and checks the order of
 * the notes their events leave. Handlers announce identifiers on the shared channel, and the
 * holders with a matching identifier step forward. The dispatcher instead starts a hint directly,
 * out of the two holders it is given. Expected notes follow from the assets written in the
 * constructor: feed and wash take three steps, once takes one.
 */
#include "gameplay/hints/HintHolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/testing/LogCapture.h"
#include "gameplay/hints/HintHandler.h"
#include "gameplay/hints/HintTypes.h"
#include "gameplay/hints/RandomHintDispatcher.h"
#include "gameplay/task_based/TaskBasedTypes.h"
#include "gameplay/testing/SceneFixture.h"

namespace HintFramework::CoreModule::ActionHint {
namespace {

using Strings = std::vector<std::string>;

// Holders whose events note "<holder> start|step|end", handlers that announce identifiers, and a
// dispatcher over two holders picking in order (0, 1, 0, ...).
class HintHolderTest : public Gameplay::Testing::SceneFixture {
protected:
    // The assets are written before any scene is loaded, because the holders name them by path.
    // Feed and Wash share identifier 2, so one announcement can reach both; 1 belongs to Feed
    // alone and 9 to Once alone.
    HintHolderTest() {
        RegisterHintTypes(Engine::TypeRegistry::Instance());
        TaskBasedGameplayFramework::RegisterTaskBasedTypes(Engine::TypeRegistry::Instance());
        _content.Write("hints/Feed.asset.json", HintDataJson(3, "[1, 2]"));
        _content.Write("hints/Wash.asset.json", HintDataJson(3, "[2, 5]"));
        _content.Write("hints/Once.asset.json", HintDataJson(1, "[9]"));
    }

    static std::string HintDataJson(int maxSteps, const std::string& identifiers) {
        return R"({"$type": "HintFramework.CoreModule.Data.HintData", "_maxSteps": )" +
               std::to_string(maxSteps) + R"(, "_hintIdentifier": {"_selectedIdentifiers": )" + identifiers +
               "}}";
    }
    // The data argument is the asset's file name without its ending, so "Feed" becomes
    // hints/Feed.asset.json. The recorder on the same object is labelled with the id, which makes
    // a start of the holder "feed" read "feed start".
    static std::string Holder(const std::string& id, const std::string& data) {
        auto note = [&](const char* what) {
            return R"([{"target": "#)" + id + R"(/Tests.Framework.Recorder", "method": "Note", "arg": ")" +
                   what + R"("}])";
        };
        return R"({"id": ")" + id + R"(", "name": ")" + id + R"(", "components": [
            {"type": "Tests.Framework.Recorder", "_label": ")" +
               id + R"("},
            {"type": "HintFramework.CoreModule.ActionHint.HintHolder", "_hintData": "hints/)" +
               data + R"(.asset.json", "_startHint": )" + note("start") + R"(, "_hintStep": )" +
               note("step") + R"(, "_endHint": )" + note("end") + "}]}";
    }
    // The identifiers argument is JSON array text such as "[2]", pasted in unquoted.
    static std::string Handler(const std::string& id, const std::string& identifiers) {
        return R"({"id": ")" + id + R"(", "name": ")" + id +
               R"(", "components": [{"type": "HintFramework.CoreModule.ActionHint.HintHandler",
            "_hintIdentifier": {"_selectedIdentifiers": )" +
               identifiers + "}}]}";
    }

    void LoadScene() {
        // The dispatcher's holder list sets what the picks mean: 0 is feed and 1 is wash. The
        // holder once is left out, so only an announcement steps it.
        const auto roots =
            Load(R"({"objects": [)" + Holder("feed", "Feed") + "," + Holder("wash", "Wash") + "," +
                 Holder("once", "Once") + "," + Handler("two", "[2]") + "," + Handler("one", "[1]") + "," +
                 Handler("seven", "[7]") + "," + Handler("nine", "[9]") + R"(,
            {"id": "dispatcher", "name": "dispatcher", "components": [
                {"type": "Quen.CoreFramework.UtilsModule.Randomized.SequencedValueRandomizer"},
                {"type": "HintFramework.CoreModule.ActionHint.RandomHintDispatcher", "_randomizer": "#dispatcher",
                 "_hintHolders": ["#feed", "#wash"]}]}]})");
        for (Engine::GameObject* root : roots) _objects.push_back(root);
    }
    // Finds a root by name, which the scene helpers set equal to the id. An unknown name throws,
    // so the helpers below can use the result without a null check.
    Engine::GameObject& Object(const std::string& name) {
        for (Engine::GameObject* object : _objects) {
            if (object->name() == name) return *object;
        }
        throw std::runtime_error("no object " + name);
    }
    HintHolder& HolderOf(const std::string& name) { return *Object(name).GetComponent<HintHolder>(); }
    void Invoke(const std::string& handler) { Object(handler).GetComponent<HintHandler>()->InvokeHint(); }
    void DoAction() { Object("dispatcher").GetComponent<RandomHintDispatcher>()->DoAction(); }

    std::vector<Engine::GameObject*> _objects;
    Engine::Testing::LogCapture _log;
};

// Feed has three steps, so the first, second and third "one" raise start, step and end. The
// "seven" in between must not count, or the end would come one announcement early. The fourth
// "one" finds the hint completed and adds no note.
TEST_F(HintHolderTest, MatchingAnnouncementsStepAHintThroughStartStepsAndEnd) {
    LoadScene();
    HintHolder& feed = HolderOf("feed");
    Invoke("one");
    EXPECT_TRUE(feed.IsRunning());
    Invoke("seven");  // shares no identifier with either hint
    Invoke("one");
    Invoke("one");
    EXPECT_TRUE(feed.IsCompleted());
    EXPECT_FALSE(feed.IsRunning());
    Invoke("one");
    EXPECT_EQ(Notes(), (Strings{"feed start", "feed step", "feed end"})) << "a completed hint takes no step";

    // Clearing the notes leaves the holders' own state alone, so only the announcement of 9 shows
    // up next.
    Notes().clear();
    Invoke("nine");
    EXPECT_EQ(Notes(), Strings{"once end"}) << "a hint of one step only ends";
    EXPECT_TRUE(HolderOf("once").IsCompleted());
    EXPECT_EQ(_log.failureCount(), 0) << _log.Dump();
}

// Identifier 2 is in both [1, 2] and [2, 5], so a single dispatch starts both hints, noted in the
// order the holders stand in the scene.
TEST_F(HintHolderTest, OneAnnouncementStepsEveryHintItMatches) {
    LoadScene();
    Invoke("two");
    EXPECT_EQ(Notes(), (Strings{"feed start", "wash start"}));
    EXPECT_FALSE(HolderOf("once").IsRunning());
}

// Three direct steps complete the hint, and the reset leaves the count at 3. The hint is then
// neither completed nor running, since 3 is not below the maximum, and the next step makes it 4,
// which raises the end again instead of a start.
TEST_F(HintHolderTest, AResetHintEndsAgainAtItsNextStep) {
    LoadScene();
    HintHolder& feed = HolderOf("feed");
    for (int i = 0; i < 3; ++i) feed.NextStep();
    feed.ResetTutorial();
    EXPECT_FALSE(feed.IsCompleted());
    EXPECT_FALSE(feed.IsRunning());
    Notes().clear();
    feed.NextStep();
    EXPECT_EQ(Notes(), Strings{"feed end"});
    EXPECT_TRUE(feed.IsCompleted());
}

// Deactivating the object removes its listener and activating it adds the listener back. The note
// after the second announcement is a start, not a step, which shows that the missed one was not
// counted.
TEST_F(HintHolderTest, AnInactiveHolderDoesNotHearAnnouncements) {
    LoadScene();
    Object("feed").SetActive(false);
    Invoke("one");
    EXPECT_TRUE(Notes().empty());
    Object("feed").SetActive(true);
    Invoke("one");
    EXPECT_EQ(Notes(), Strings{"feed start"});
}

TEST_F(HintHolderTest, TheDispatcherStartsOneIdleHintAtATimeAndNoneAfterOneCompleted) {
    LoadScene();
    DoAction();
    EXPECT_EQ(Notes(), Strings{"feed start"});
    DoAction();
    EXPECT_EQ(Notes(), Strings{"feed start"}) << "nothing while a hint runs";

    // The dispatcher took feed's first step, so two announcements are enough to end it. Wash does
    // not hold identifier 1 and stays idle.
    Invoke("one");
    Invoke("one");
    EXPECT_TRUE(HolderOf("feed").IsCompleted());
    Notes().clear();
    DoAction();
    EXPECT_TRUE(Notes().empty()) << "nothing once a hint has completed, though another is idle";

    // The reset clears the completed mark that held the dispatcher back. Feed still has its three
    // steps counted, but that does not make it running.
    HolderOf("feed").ResetTutorial();
    DoAction();
    EXPECT_EQ(Notes(), Strings{"wash start"}) << "both idle again; the randomizer picks the second";
}

// The scene leaves out _hintData, so the reference is empty. NextStep logs the error and returns
// before counting; the later IsRunning call adds no second entry, hence exactly one.
TEST_F(HintHolderTest, AHolderWithoutDataLogsAndTakesNoStep) {
    const auto roots = Load(
        R"({"objects": [{"components": [{"type": "HintFramework.CoreModule.ActionHint.HintHolder"}]}]})");
    HintHolder& holder = *roots[0]->GetComponent<HintHolder>();
    holder.NextStep();
    EXPECT_FALSE(holder.IsRunning());
    EXPECT_FALSE(holder.IsCompleted());
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error, "[HintHolder] No hint data"), 1);
}

}  // namespace
}  // namespace HintFramework::CoreModule::ActionHint
