/*
 * Drives a SceneObjectHintPointDispatcher inside a small scene built from JSON and checks what it
 * stores and what it transmits. Each test loads the scene through LoadDispatcher, adds points,
 * then asks for a transmit or sends a signal on the bus. Results are read from three places: the
 * notes written by the recorder objects, the dispatcher's tables and list, and the warnings in the
 * captured log. The recorders write to one shared list, so the order of start, end and shown notes
 * is checked too. LoadDispatcher has to run first, since the other helpers find their objects by
 * name in the loaded scene.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/TypeRegistry.h"
#include "engine/testing/LogCapture.h"
#include "framework/signals/Bus.h"
#include "game/common/channels/ChannelsTypes.h"
#include "game/common/channels/TrayChannel.h"
#include "game/common/channels/TutorialChannel.h"
#include "game/common/tutorial/SceneObjectHintPointDispatcher.h"
#include "game/common/tutorial/TutorialTypes.h"
#include "gameplay/GameplayTypes.h"
#include "gameplay/task_based/ObjectIdentifier.h"
#include "gameplay/testing/SceneFixture.h"

namespace Curova::Tutorial {
namespace {

using Engine::GameObject;
using Quen::SimpleIoC::Modules::Signals::Bus;
using TaskBasedGameplayFramework::CoreModule::ObjectIdentifier;

// The tests count log entries by this text, so it has to change together with the message the
// dispatcher logs, size tag included.
constexpr const char* kEmptyWarning = "<size=20>One of hint positions sequence is empty</size>";

// An object at (x, y) whose object identifier holds `number`.
std::string Point(const std::string& name, int number, float x, float y) {
    // The name doubles as the id, which is what lets the scene refer to "#Tool1". std::to_string
    // writes a coordinate of 1 as 1.000000, which JSON still reads as a number.
    return R"({"id": ")" + name + R"(", "name": ")" + name + R"(", "transform": {"position": [)" + std::to_string(x) + ", " +
           std::to_string(y) + R"(]}, "components": [{"type": "TaskBasedGameplayFramework.CoreModule.ObjectIdentifier",
           "_identifiersData": {"_selectedIdentifiers": [)" + std::to_string(number) + "]}}]}";
}

// A dispatcher whose start and end positions, removals and shown identifiers (compared with
// identifier 1) are noted, over tools 1 to 3 at (n, 0), their targets at (0, n) and a stranger 9.
class HintPointDispatcherTest : public Gameplay::Testing::SceneFixture {
protected:
    // The scene text names its components by type string, so the types are registered here, ahead
    // of the first Load.
    HintPointDispatcherTest() {
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
        Gameplay::RegisterGameplayTypes(registry);
        Channels::RegisterChannelsTypes(registry);
        RegisterTutorialTypes(registry);
    }

    // Both flags are written into the dispatcher's authored fields, so they hold from the moment
    // the scene is loaded.
    void LoadDispatcher(bool removeById = true, bool awaitingTray = false) {
        std::string objects = RecorderObject("start") + "," + RecorderObject("end") + "," + RecorderObject("removed") + "," +
                              RecorderObject("shown");
        // Tool n and Target n carry the same number on two different identifier components. The
        // replacement and removal tests rely on this: the numbers match while the components
        // differ. For n = 2 the tool stands at (2, 0) and the target at (0, 2).
        for (int n = 1; n <= 3; ++n) {
            objects += "," + Point("Tool" + std::to_string(n), n, static_cast<float>(n), 0);
            objects += "," + Point("Target" + std::to_string(n), n, 0, static_cast<float>(n));
        }
        objects += "," + Point("Stranger", 9, 9, 9);
        // The listener compares with the identifier component on Tool1, so a transmit notes either
        // "shown tool 1" or "shown another". The removal recorder gets no argument, and its note
        // is the bare word "removed".
        Load(R"({"objects": [)" + objects + R"(,
            {"id": "hints", "name": "Hints", "components": [
              {"type": "Curova.Tutorial.SceneObjectHintPointDispatcher", "_removeByDispatchedIdSignal": )" +
             (removeById ? "true" : "false") + R"(, "_awaitingTray": )" + (awaitingTray ? "true" : "false") + R"(,
               "_startPointDispatched": )" + NoteCall("start") + R"(, "_endPointDispatched": )" + NoteCall("end") + R"(,
               "_removed": [{"target": "#removed/Tests.Framework.Recorder", "method": "Note"}]},
              {"type": "Curova.Tutorial.BeginShownHintIdListener", "_compareIdentifier": "#Tool1/TaskBasedGameplayFramework.CoreModule.ObjectIdentifier",
               "_onBeginShownEqualId": [{"target": "#shown/Tests.Framework.Recorder", "method": "Note", "arg": "tool 1"}],
               "_onBeginShownNotEqualId": [{"target": "#shown/Tests.Framework.Recorder", "method": "Note", "arg": "another"}]},
              {"type": "Curova.Tutorial.RemoveIdSignalDispatcher"}]}]})");
        // The step comes before the clear, so that whatever is noted during the load and the first
        // frame is dropped and a test starts with an empty list.
        _world.Step();
        Notes().clear();
    }

    // Looks the component up on each call instead of keeping a reference, so it stays right when a
    // test unloads the scene and loads it again.
    static SceneObjectHintPointDispatcher& Dispatcher() {
        return *GameObject::Find("Hints")->GetComponent<SceneObjectHintPointDispatcher>();
    }
    static GameObject* Object(const std::string& name) { return GameObject::Find(name); }
    static ObjectIdentifier* Identifier(const std::string& name) { return Object(name)->GetComponent<ObjectIdentifier>(); }
    // Sends the identifier component itself, not its number. Whether the dispatcher acts on it
    // depends on the removeById flag given to LoadDispatcher.
    static void RemoveId(const std::string& name) {
        using Messaging::TutorialChannel;
        Bus::GetChannel<TutorialChannel>().GetSignal<TutorialChannel::RemoveIdSignal>().Dispatch(Identifier(name));
    }
    template <class Signal>
    static void Tray() {
        Bus::GetChannel<Curova::Tray::TrayChannel>().GetSignal<Signal>().Dispatch();
    }
    // The sequence list by object name ("none" for a destroyed identifier).
    static std::vector<std::string> Sequence() {
        // The names come in list order, so comparing the result checks order and repeated entries
        // as well as membership.
        std::vector<std::string> names;
        for (const auto& id : Dispatcher().SequencedIdentifiers()) {
            auto* component = dynamic_cast<ObjectIdentifier*>(id.Get());
            names.push_back(component != nullptr ? component->gameObject().name() : "none");
        }
        return names;
    }
    void AddTools() {
        // Starts and ends go in by turns, which fixes the list order Tool1, Target1, Tool2 and so
        // on that the sequence test expects.
        for (int n = 1; n <= 3; ++n) {
            Dispatcher().AddStartPoint(Object("Tool" + std::to_string(n)));
            Dispatcher().AddEndPoint(Object("Target" + std::to_string(n)));
        }
    }

    Engine::Testing::LogCapture _log;
};

TEST_F(HintPointDispatcherTest, TheRandomModeAlwaysStartsAtTheFirstStartPoint) {
    LoadDispatcher();
    for (int n = 1; n <= 3; ++n) Dispatcher().AddStartPoint(Object("Tool" + std::to_string(n)));
    Dispatcher().AddEndPoint(Object("Target1"));
    Dispatcher().AddEndPoint(Object("Target2"));

    // If both ends are equally likely, forty draws miss one of them with a chance of 2 * 0.5^40,
    // about 2 in a trillion, so the sets can be compared exactly.
    std::set<std::string> starts, ends;
    for (int draw = 0; draw < 40; ++draw) {
        Notes().clear();
        Dispatcher().TransmitRandomPoint();
        // Stops the test before the indexed reads below could run past the end of a shorter list.
        ASSERT_EQ(Notes().size(), 3u);
        starts.insert(Notes()[0]);
        ends.insert(Notes()[1]);
        // The shown identifier follows the start point: it stays tool 1 even in draws that end at
        // Target2.
        EXPECT_EQ(Notes()[2], "shown tool 1");
    }
    EXPECT_EQ(starts, (std::set<std::string>{"start (1, 0)"}));
    EXPECT_EQ(ends, (std::set<std::string>{"end (0, 1)", "end (0, 2)"}));
}

TEST_F(HintPointDispatcherTest, TheTapModesUseTheStartPointsAlone) {
    LoadDispatcher();
    for (int n = 1; n <= 3; ++n) Dispatcher().AddStartPoint(Object("Tool" + std::to_string(n)));
    Dispatcher().TransmitTapPoint();
    EXPECT_EQ(Notes(), (std::vector<std::string>{"start (1, 0)"}));

    // With three equally likely points, forty draws miss a given one with a chance of (2/3)^40,
    // about 1 in 11 million.
    std::set<std::string> taps;
    for (int draw = 0; draw < 40; ++draw) {
        Notes().clear();
        Dispatcher().TransmitRandomTapPoint();
        ASSERT_EQ(Notes().size(), 1u) << "no end position and no shown signal";
        taps.insert(Notes()[0]);
    }
    EXPECT_EQ(taps, (std::set<std::string>{"start (1, 0)", "start (2, 0)", "start (3, 0)"}));
}

TEST_F(HintPointDispatcherTest, EveryModeWarnsAndTransmitsNothingWithoutItsPoints) {
    LoadDispatcher();
    Dispatcher().AddStartPoint(Object("Tool1"));
    Dispatcher().TransmitRandomPoint();  // no end point
    Dispatcher().TransmitSequencePoint();
    // Until here Tool1 is stored, so a tap would have gone through. The reset takes it away, and
    // both tap modes come up empty as well: four transmits, four warnings.
    Dispatcher().ResetToDefault();
    Dispatcher().TransmitTapPoint();
    Dispatcher().TransmitRandomTapPoint();
    EXPECT_TRUE(Notes().empty());
    EXPECT_EQ(_log.Count(Engine::LogLevel::Warning, kEmptyWarning), 4);
}

TEST_F(HintPointDispatcherTest, APointUnderTheSameNumbersReplacesTheEntryInItsPlace) {
    LoadDispatcher();
    Dispatcher().AddStartPoint(Object("Tool1"));
    Dispatcher().AddStartPoint(Object("Tool2"));
    // The table matches keys by number, so the count stays 2 and the first entry takes over the
    // position (0, 1). The sequence list tells components apart, so Target1 joins it as a third
    // entry.
    Dispatcher().AddStartPoint(Object("Target1"));  // identifier 1 again, on another object
    ASSERT_EQ(Dispatcher().StartPoints().Count(), 2);
    Dispatcher().TransmitTapPoint();
    EXPECT_EQ(Notes(), (std::vector<std::string>{"start (0, 1)"})) << "first place, new position";
    EXPECT_EQ(Sequence(), (std::vector<std::string>{"Tool1", "Tool2", "Target1"})) << "each identifier component once";

    // Removing the first entry frees its slot, which the next new entry takes.
    RemoveId("Tool1");
    // Tool2 is now the one stored start point, yet Tool3 comes out first: the tap goes to (3, 0),
    // not (2, 0). The first start point is thus the one in the first slot, not the oldest.
    Dispatcher().AddStartPoint(Object("Tool3"));
    Notes().clear();
    Dispatcher().TransmitTapPoint();
    EXPECT_EQ(Notes(), (std::vector<std::string>{"start (3, 0)"}));
}

TEST_F(HintPointDispatcherTest, PositionsAreCurrentUnlessRawPositionsAreAsked) {
    LoadDispatcher();
    Dispatcher().AddStartPoint(Object("Tool1"));
    // Moving the object after it was added separates the two readings: the current position is (5,
    // 5), while the raw one is still the (1, 0) it had when added.
    Object("Tool1")->transform().SetPosition({5, 5, 0});
    Dispatcher().TransmitTapPoint();
    Dispatcher().SetUseRawPosition(true);
    Dispatcher().TransmitTapPoint();
    EXPECT_EQ(Notes(), (std::vector<std::string>{"start (5, 5)", "start (1, 0)"}));
}

TEST_F(HintPointDispatcherTest, TheSequenceAdvancesWhenItsHeadIsRemoved) {
    LoadDispatcher();
    AddTools();
    EXPECT_EQ(Sequence(), (std::vector<std::string>{"Tool1", "Target1", "Tool2", "Target2", "Tool3", "Target3"}));

    Dispatcher().TransmitSequencePoint();
    EXPECT_EQ(Notes(), (std::vector<std::string>{"start (1, 0)", "end (0, 1)", "shown tool 1"}));
    Notes().clear();
    Dispatcher().TransmitSequencePoint();
    EXPECT_EQ(Notes()[0], "start (1, 0)") << "a transmit alone does not advance";

    Notes().clear();
    // One signal takes an entry from the start table and one from the end table, but is noted as a
    // single removal.
    RemoveId("Tool1");
    EXPECT_EQ(Notes(), (std::vector<std::string>{"removed"}));
    EXPECT_EQ(Dispatcher().StartPoints().Count(), 2);
    EXPECT_EQ(Dispatcher().EndPoints().Count(), 2) << "the comparer finds the target's entry by the tool's numbers";
    // Target1 still heads the list but has no points left: the left-open case warns.
    Notes().clear();
    Dispatcher().TransmitSequencePoint();
    EXPECT_TRUE(Notes().empty());
    EXPECT_EQ(_log.Count(Engine::LogLevel::Warning, kEmptyWarning), 1);

    // With Target1 gone, Tool2 heads the list and the next transmit uses number 2. Its identifier
    // is not equal to Tool1's, hence "shown another".
    RemoveId("Target1");
    Notes().clear();
    Dispatcher().TransmitSequencePoint();
    EXPECT_EQ(Notes(), (std::vector<std::string>{"start (2, 0)", "end (0, 2)", "shown another"}));
}

TEST_F(HintPointDispatcherTest, RemovalSwitchedOffChangesNothing) {
    LoadDispatcher(false);
    AddTools();
    // The signal is still sent, but the 3 start points and the 6 listed components, three tools
    // and three targets, stay.
    RemoveId("Tool1");
    EXPECT_TRUE(Notes().empty());
    EXPECT_EQ(Dispatcher().StartPoints().Count(), 3);
    EXPECT_EQ(Sequence().size(), 6u);
}

TEST_F(HintPointDispatcherTest, TheSequenceListIsShuffledUpdatedAndReset) {
    LoadDispatcher();
    AddTools();
    // Stranger's one identifier becomes a key of both tables, so the rebuilt list has 4 start keys
    // and 4 end keys, 8 entries in all. The rebuild also groups them by table, unlike the
    // alternating order AddTools leaves.
    Dispatcher().AddStartPoint(Object("Stranger"));
    Dispatcher().AddEndPoint(Object("Stranger"));
    Dispatcher().UpdateSequencedIdentifiers();
    EXPECT_EQ(Sequence(), (std::vector<std::string>{"Tool1", "Tool2", "Tool3", "Stranger", "Target1", "Target2", "Target3",
                                                    "Stranger"}))
        << "the start keys, then the end keys: a key of both tables twice";

    const std::vector<std::string> before = Sequence();
    // The order has to differ while the sorted contents match, so nothing is lost or doubled. A
    // shuffle may in principle return the same order, which is why the inequality leans on the
    // seed.
    Dispatcher().ShuffleSequencedIdentifier();
    std::vector<std::string> shuffled = Sequence();
    EXPECT_NE(shuffled, before) << "the seeded generator moves something";
    std::ranges::sort(shuffled);
    std::vector<std::string> sorted = before;
    std::ranges::sort(sorted);
    EXPECT_EQ(shuffled, sorted);

    // Resetting the end points empties the sequence list too, although the 4 start points stay.
    // The sequence mode then has no head to read, and warns.
    Dispatcher().ResetEndPoints();
    EXPECT_TRUE(Sequence().empty());
    EXPECT_EQ(Dispatcher().StartPoints().Count(), 4);
    Dispatcher().TransmitSequencePoint();
    EXPECT_TRUE(Notes().empty());
    EXPECT_EQ(_log.Count(Engine::LogLevel::Warning, kEmptyWarning), 1);
}

TEST_F(HintPointDispatcherTest, AWaitForTheTrayStoresWhenItShowsOrAfterTwoSeconds) {
    using Curova::Tray::TrayChannel;
    // One row for each outcome: the tray ends the wait early, the wait runs out at 2 s, or it is
    // given up for one of two reasons. With event 0 the value of eventAt is not used.
    struct Case {
        const char* name;
        float eventAt;
        int event;  // 0 none, 1 tray shown, 2 tray hidden, 3 point destroyed
        float storedAt;  // negative: never
    } cases[] = {
        {"tray shown at 0.5 s", 0.5f, 1, 0.5f},
        {"no tray", 0, 0, 2},
        {"tray hidden at 1 s", 1, 2, -1},
        {"point destroyed at 1 s", 1, 3, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case reuses the same object names, so the previous scene has to go first; otherwise
        // a lookup by name could find the old dispatcher or point.
        _world.world().UnloadScene(_world.world().activeScene());
        LoadDispatcher(true, true);
        Dispatcher().AddStartPoint(Object("Tool1"));
        // The wait delays the entry in the table, not the place in the sequence list.
        EXPECT_EQ(Sequence().size(), 1u) << "listed at once";
        float now = 0;
        bool eventDone = c.event == 0;
        float storedAt = -1;
        while (now < 3) {
            // The event comes before the frame's step, so a tray shown at 0.5 s is seen as stored
            // when now is about 0.55. The tolerance of 0.06 covers this one step of 0.05.
            if (!eventDone && now >= c.eventAt) {
                eventDone = true;
                if (c.event == 1) Tray<TrayChannel::OnShowedTraySignal>();
                if (c.event == 2) Tray<TrayChannel::OnHidedTraySignal>();
                if (c.event == 3) Engine::World::Current().Destroy(Object("Tool1"));
            }
            _world.Step(0.05f);
            now += 0.05f;
            // Records the first sighting alone. The negative start value means "not yet" during
            // the loop and "never" after it.
            if (storedAt < 0 && Dispatcher().StartPoints().Count() == 1) storedAt = now;
        }
        if (c.storedAt < 0) {
            EXPECT_LT(storedAt, 0);
        } else {
            EXPECT_NEAR(storedAt, c.storedAt, 0.06f);
        }
    }
}

TEST_F(HintPointDispatcherTest, APendingTrayWaitOutlivesTimedOutWaitsAndAShownTrayWithoutOneLeavesNoTrace) {
    using Curova::Tray::TrayChannel;
    LoadDispatcher(true, true);
    Dispatcher().AddStartPoint(Object("Tool1"));
    // 2.1 s is just past the two second limit, so Tool1 is stored without a tray.
    _world.StepSeconds(2.1f);
    ASSERT_EQ(Dispatcher().StartPoints().Count(), 1) << "timed out and stored";
    Dispatcher().AddStartPoint(Object("Tool2"));
    Tray<TrayChannel::OnShowedTraySignal>();  // completes the source the first wait made
    _world.Step();
    EXPECT_EQ(Dispatcher().StartPoints().Count(), 2);
    // The completed source stays in place, so this wait ends within one step and without a new
    // signal.
    Dispatcher().AddStartPoint(Object("Tool3"));
    _world.Step();
    EXPECT_EQ(Dispatcher().StartPoints().Count(), 3) << "a shown tray keeps later waits short";

    // Hiding drops the completed source, and showing then finds none to complete. The wait begun
    // afterwards therefore runs its full time: nothing is stored at 1.5 s, and the point is there
    // at 2.1 s.
    Tray<TrayChannel::OnHidedTraySignal>();
    Tray<TrayChannel::OnShowedTraySignal>();  // no source now: no trace
    Dispatcher().ResetToDefault();
    Dispatcher().AddStartPoint(Object("Tool1"));
    _world.StepSeconds(1.5f);
    EXPECT_EQ(Dispatcher().StartPoints().Count(), 0);
    _world.StepSeconds(0.6f);
    EXPECT_EQ(Dispatcher().StartPoints().Count(), 1);

    // No step follows the next add, so with the flag off AddStartPoint has stored the point by the
    // time it returns.
    Dispatcher().SetAwaitingTray(false);
    Dispatcher().AddStartPoint(Object("Tool2"));
    EXPECT_EQ(Dispatcher().StartPoints().Count(), 2) << "stored at once again";
}

}  // namespace
}  // namespace Curova::Tutorial
