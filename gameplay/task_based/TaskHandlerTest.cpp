/*
 * Plays whole mini-games through a loaded scene and compares the exact order of what happens.
 * Observer stands in for the player's side and receives each action from the handler, while Trace
 * listens to both the channel and the handler's events; both append to one shared list of lines. A
 * test writes its tasks as JSON, loads the scene, calls Initialize itself and then acts with
 * identifiers. Since the handler reacts inside the action call, the list is complete as soon as
 * Act returns. The last two tests cover scene bridges to the channel and the action invoker on its
 * own.
 */
#include "gameplay/task_based/TaskHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/data/TypeBuilder.h"
#include "framework/filters/IFilterBehaviour.h"
#include "framework/signals/Bus.h"
#include "framework/signals/SignalTypes.h"
#include "framework/testing/Recorder.h"
#include "gameplay/task_based/Detail/TaskTestContent.h"
#include "gameplay/task_based/IObjectIdentifier.h"
#include "gameplay/task_based/TBGChannel.h"
#include "gameplay/task_based/TaskActionInvoker.h"
#include "gameplay/task_based/VisualIdentifier.h"

namespace TaskBasedGameplayFramework::CoreModule {
namespace {

using CoreModule::Detail::JsonList;
using CoreModule::Detail::kData;
using CoreModule::Detail::MatchJson;
using SignalChannels::TBGChannel;

// One list for the whole process, because Observer and Trace are created from scene JSON and
// cannot be handed a sink. It outlives each test, so SetUp has to clear it.
std::vector<std::string>& Lines() {
    static std::vector<std::string> lines;
    return lines;
}

// Shows a purpose's data as the identifiers acted on, so acting with {2} reads "[2]" in the trace.
std::string Describe(ITaskPurposeData& data) {
    const auto identifiers = data.GetData<IObjectIdentifier>().Identifiers();
    return JsonList(std::vector<int>(identifiers.begin(), identifiers.end()));
}
std::string Describe(Data::BaseGameplayData* data) {
    return data != nullptr ? data->name() : "none";
}

// Hands the test's actions to the action the handler set, and notes each change of action.
class Observer : public Engine::Behaviour, public IActionsObserver {
public:
    void SetAction(std::shared_ptr<ITaskAction> action) override {
        // Records only that an action arrived, not which one; the lines of the next action show
        // which purpose was current.
        Lines().push_back("observer set");
        _action = std::move(action);
    }
    // Acts on an object carrying these identifiers. The judging, the announcements and any step to
    // the next purpose all happen before this returns. The handler must have set an action first.
    void Act(std::vector<int> identifiers) {
        VisualIdentifier object(0, std::move(identifiers));
        _action->DoAction(object);
    }

private:
    std::shared_ptr<ITaskAction> _action;
};

// Notes what the channel and the handler's events announce, in order.
class Trace : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<Trace>& t) { t.Field("_handler", &Trace::_handler); }

    // Listens to every signal and every event, with "channel" and "event" prefixes that make the
    // order between the two visible. `_handler` is used unchecked here, so a scene with a Trace
    // must wire it.
    void OnEnable() override {
        TBGChannel& channel = Quen::SimpleIoC::Modules::Signals::Bus::GetChannel<TBGChannel>();
        channel.GetSignal<TBGChannel::TaskActionInitialized>().AddListener(this, &Trace::ChannelInitialized);
        channel.GetSignal<TBGChannel::TaskActionDone>().AddListener(this, &Trace::ChannelDone);
        channel.GetSignal<TBGChannel::TaskActionFail>().AddListener(this, &Trace::ChannelFail);
        channel.GetSignal<TBGChannel::TaskActionCompleted>().AddListener(this, &Trace::ChannelCompleted);
        channel.GetSignal<TBGChannel::TaskActionQueueCompleted>().AddListener(this,
                                                                              &Trace::ChannelQueueCompleted);
        _handler->TaskInitialized().Add(this, &Trace::EventInitialized);
        _handler->ActionDone().Add(this, &Trace::EventDone);
        _handler->ActionFail().Add(this, &Trace::EventFail);
        _handler->TaskCompleted().Add(this, &Trace::EventCompleted);
        _handler->TaskQueueCompleted().Add(this, &Trace::EventQueueCompleted);
    }
    void OnDisable() override {
        TBGChannel& channel = Quen::SimpleIoC::Modules::Signals::Bus::GetChannel<TBGChannel>();
        channel.GetSignal<TBGChannel::TaskActionInitialized>().RemoveListener(this,
                                                                              &Trace::ChannelInitialized);
        channel.GetSignal<TBGChannel::TaskActionDone>().RemoveListener(this, &Trace::ChannelDone);
        channel.GetSignal<TBGChannel::TaskActionFail>().RemoveListener(this, &Trace::ChannelFail);
        channel.GetSignal<TBGChannel::TaskActionCompleted>().RemoveListener(this, &Trace::ChannelCompleted);
        channel.GetSignal<TBGChannel::TaskActionQueueCompleted>().RemoveListener(
            this, &Trace::ChannelQueueCompleted);
        // The handler may already be gone when the scene is torn down. The channel does not depend
        // on it, so its listeners are removed before this check.
        if (!_handler) return;
        _handler->TaskInitialized().Remove(this, &Trace::EventInitialized);
        _handler->ActionDone().Remove(this, &Trace::EventDone);
        _handler->ActionFail().Remove(this, &Trace::EventFail);
        _handler->TaskCompleted().Remove(this, &Trace::EventCompleted);
        _handler->TaskQueueCompleted().Remove(this, &Trace::EventQueueCompleted);
    }

    void ChannelInitialized(Data::BaseGameplayData* data) { Note("channel initialized " + Describe(data)); }
    void ChannelDone(ITaskPurposeData& data) { Note("channel done " + Describe(data)); }
    void ChannelFail(ITaskPurposeData& data) { Note("channel fail " + Describe(data)); }
    void ChannelCompleted(Data::BaseGameplayData* data) { Note("channel completed " + Describe(data)); }
    void ChannelQueueCompleted() { Note("channel queue completed"); }
    void EventInitialized(Data::BaseGameplayData* data) { Note("event initialized " + Describe(data)); }
    void EventDone(ITaskPurposeData& data) { Note("event done " + Describe(data)); }
    void EventFail(ITaskPurposeData& data) { Note("event fail " + Describe(data)); }
    void EventCompleted(Data::BaseGameplayData* data) { Note("event completed " + Describe(data)); }
    void EventQueueCompleted() { Note("event queue completed"); }

private:
    static void Note(std::string line) { Lines().push_back(std::move(line)); }

    Engine::Ref<TaskHandler> _handler;
};

// An obtain condition the test opens and closes.
class SwitchCondition : public Engine::DataAsset, public CoreFramework::FiltersModule::IFilterBehaviour {
public:
    // Lets a test author a closed condition with "_isPermitted": false; an asset that leaves the
    // field out stays open.
    static void Reflect(Engine::TypeBuilder<SwitchCondition>& t) {
        t.Field("_isPermitted", &SwitchCondition::_isPermitted);
    }
    bool IsPermitted() override { return _isPermitted; }
    // Changes the answer in the middle of a game; the handler notices at its next search for a
    // task.
    void SetPermitted(bool permitted) { _isPermitted = permitted; }

private:
    bool _isPermitted = true;
};

// Writes the assets of small mini-games and loads them into a scene with one handler, one observer
// and one trace. Asset names derive from the task name: "first" gives first.asset.json,
// first-data.asset.json, first-purposes.asset.json and one purpose asset per identifier.
class TaskHandlerTest : public CoreModule::Detail::TaskTestContent {
protected:
    void SetUp() override {
        TaskTestContent::SetUp();
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
        // The scene and asset JSON below name these types by exactly these strings, so they are
        // registered before anything is loaded.
        registry.Register<Observer>("Tests.TaskBased.Observer");
        registry.Register<Trace>("Tests.TaskBased.Trace");
        registry.Register<SwitchCondition>("Tests.TaskBased.SwitchCondition");
        // The condition and modifiers that WriteTask refers to by default or by argument. They are
        // shared by all the tasks of a test, so a test that needs a closed task writes its own
        // condition.
        Write("open.asset.json", R"({"$type": "Tests.TaskBased.SwitchCondition"})");
        Write("default.asset.json", R"({"$type": ")" + kData + R"(DefaultPurposeOrderModifier"})");
        Write("sequenced.asset.json", R"({"$type": ")" + kData + R"(SequencedPurposeOrderModifier"})");
        Lines().clear();
    }

    // Task NAME.asset.json showing NAME-data.asset.json, with one purpose per identifier.
    void WriteTask(const std::string& name, const std::vector<int>& purposes,
                   const std::string& modifier = "default.asset.json",
                   const std::string& condition = "open.asset.json") {
        // For "pair" with {1, 2} this becomes two entries, naming pair-purpose1.asset.json and
        // pair-purpose2.asset.json in that order.
        std::string entries;
        for (const int identifier : purposes) {
            const std::string path = name + "-purpose" + std::to_string(identifier) + ".asset.json";
            // Each purpose expects a single identifier, so acting with {1} fulfils purpose 1 and
            // acting with {2} does not.
            Write(path, MatchJson({identifier}));
            entries += (entries.empty() ? "" : ", ") + std::string(R"({"_taskPurpose": ")") + path + "\"}";
        }
        Write(name + "-purposes.asset.json", R"({"$type": ")" + kData + R"(TaskActionPurposeCollection",
            "_taskActionPurposes": [)" + entries +
                                                 R"(], "_purposeOrderModifier": ")" + modifier + "\"}");
        // The announcements carry this asset, which is why the expected lines end in names such as
        // "first-data.asset.json".
        Write(name + "-data.asset.json", R"({"$type": ")" + kData + R"(BaseGameplayData"})");
        Write(name + ".asset.json", R"({"$type": ")" + kData + R"(BaseTaskData", "_taskObtainCondition": ")" +
                                        condition + R"(", "_taskData": ")" + name + R"(-data.asset.json",
            "taskActionPurposeCollection": ")" +
                                        name + "-purposes.asset.json\"}");
    }

    // Loads the scene of a handler over the tasks named, its observer and the trace.
    TaskHandler& LoadScene(const std::vector<std::string>& tasks) {
        // Keeps the order given and any repeats, so {"again", "again"} lists the same asset twice.
        std::string list;
        for (const std::string& task : tasks) list += (list.empty() ? "\"" : ", \"") + task + ".asset.json\"";
        Write("tasks.asset.json",
              R"({"$type": ")" + kData + R"(TaskDataCollection", "_taskDatas": [)" + list + "]}");
        // "#observer" and "#handler" refer to objects by their "id". The trace is wired to the
        // handler on load, so it already listens when the test calls Initialize.
        const auto roots = _world.LoadObjects(R"({"objects": [
            {"id": "observer", "name": "Observer", "components": [{"type": "Tests.TaskBased.Observer"}]},
            {"id": "handler", "name": "Handler", "components": [{"type": "TaskBasedGameplayFramework.CoreModule.TaskHandler",
                "_taskDataCollection": "tasks.asset.json", "_actionsObserver": "#observer"}]},
            {"name": "Trace", "components": [{"type": "Tests.TaskBased.Trace", "_handler": "#handler"}]}]})");
        // Roots come in the order of the JSON: 0 is the observer, 1 the handler. Reordering the
        // objects above would break these lookups.
        _observer = roots[0]->GetComponent<Observer>();
        // Returned without being started, so a test can choose when to call Initialize, or call it
        // twice.
        return *roots[1]->GetComponent<TaskHandler>();
    }

    Observer* _observer = nullptr;
};

// Three tasks of one purpose each, so every correct action finishes a task. "Initialized" appears
// once, for the first task; "completed" names the task that follows, so finishing the first
// announces second-data. The third has no successor and ends with the queue's lines instead.
TEST_F(TaskHandlerTest, AnnouncesEveryStepOnTheChannelFirstThenOnItsEvents) {
    WriteTask("first", {1});
    WriteTask("second", {2});
    WriteTask("third", {3});
    TaskHandler& handler = LoadScene({"first", "second", "third"});
    handler.Initialize();
    _observer->Act({1});
    _observer->Act({2});
    _observer->Act({3});
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "channel initialized first-data.asset.json",
                           "event initialized first-data.asset.json",
                           "observer set",
                           "channel done [1]",
                           "event done [1]",
                           "observer set",  // the new task's first purpose is current before it is announced
                           "channel completed second-data.asset.json",
                           "event completed second-data.asset.json",
                           "channel done [2]",
                           "event done [2]",
                           "observer set",
                           "channel completed third-data.asset.json",
                           "event completed third-data.asset.json",
                           "channel done [3]",
                           "event done [3]",
                           "channel queue completed",
                           "event queue completed",
                       }));

    Lines().clear();
    // The observer still holds the last action, but the handler unsubscribed from that task when
    // the queue ended, so nobody passes its outcome on.
    _observer->Act({3});
    EXPECT_TRUE(Lines().empty()) << "a finished handler announces nothing";
    EXPECT_EQ(_log.failureCount(), 0) << _log.Dump();
}

// Uses the sequenced modifier, so purpose 1 must come before 2. Acting with 2 first fails and
// brings no "observer set", because the purpose did not change. Acting with 1 then succeeds and
// makes 2 current, and the same action that failed before now finishes the task and the queue.
TEST_F(TaskHandlerTest, AWrongActionKeepsThePurpose) {
    WriteTask("pair", {1, 2}, "sequenced.asset.json");
    TaskHandler& handler = LoadScene({"pair"});
    handler.Initialize();
    Lines().clear();
    _observer->Act({2});
    _observer->Act({1});
    _observer->Act({2});
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{
                  "channel fail [2]", "event fail [2]", "channel done [1]", "event done [1]", "observer set",
                  "channel done [2]", "event done [2]", "channel queue completed", "event queue completed"}));
}

// "late" is listed first but closed, so the game starts with "early". Once it is opened, finishing
// "early" searches the remaining list {late} again and takes it. Tasks passed over are kept, not
// dropped.
TEST_F(TaskHandlerTest, ATaskPermittedLateIsTakenWhenItComesFirst) {
    Write("closed.asset.json", R"({"$type": "Tests.TaskBased.SwitchCondition", "_isPermitted": false})");
    WriteTask("late", {1}, "default.asset.json", "closed.asset.json");
    WriteTask("early", {2});
    TaskHandler& handler = LoadScene({"late", "early"});
    handler.Initialize();
    EXPECT_EQ(Lines().front(), "channel initialized early-data.asset.json");
    // Reaches the condition the loaded task already refers to, so the switch takes effect without
    // reloading the scene.
    Load<SwitchCondition>("closed.asset.json").SetPermitted(true);
    Lines().clear();
    _observer->Act({2});
    _observer->Act({1});
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{
                  "channel done [2]", "event done [2]", "observer set",
                  "channel completed late-data.asset.json", "event completed late-data.asset.json",
                  "channel done [1]", "event done [1]", "channel queue completed", "event queue completed"}));
}

// Both starts pick the same task asset. Without the Unsubscribe at the top of Initialize, one
// action would call the handler twice and double the "done" lines. The single "observer set" shows
// that purpose 2 became current once.
TEST_F(TaskHandlerTest, InitializeAgainRestartsWithoutListeningTwice) {
    WriteTask("pair", {1, 2});
    TaskHandler& handler = LoadScene({"pair"});
    handler.Initialize();
    handler.Initialize();
    Lines().clear();
    _observer->Act({1});
    EXPECT_EQ(Lines(), (std::vector<std::string>{"channel done [1]", "event done [1]", "observer set"}));
}

// Starting removes one of the two entries and leaves {again}. The first action finishes the task
// and starts the same asset anew, so its purpose has to be available again after SetTask
// initializes it. "Completed" then names again-data as the next task, and the second action ends
// the queue.
TEST_F(TaskHandlerTest, ATaskListedTwiceIsPlayedTwice) {
    WriteTask("again", {1});
    TaskHandler& handler = LoadScene({"again", "again"});
    handler.Initialize();
    Lines().clear();
    _observer->Act({1});
    _observer->Act({1});
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{
                  "channel done [1]", "event done [1]", "observer set",
                  "channel completed again-data.asset.json", "event completed again-data.asset.json",
                  "channel done [1]", "event done [1]", "channel queue completed", "event queue completed"}));
}

// The collection is not empty, its only task is merely closed. That is reported as a warning and
// not as an error, and no other entry is logged.
TEST_F(TaskHandlerTest, NoPermittedTaskLogsAWarningAndStaysIdle) {
    Write("closed.asset.json", R"({"$type": "Tests.TaskBased.SwitchCondition", "_isPermitted": false})");
    WriteTask("shut", {1}, "default.asset.json", "closed.asset.json");
    TaskHandler& handler = LoadScene({"shut"});
    handler.Initialize();
    // Without a current task the handler never reaches the observer, so there is no "observer set"
    // line either.
    EXPECT_TRUE(Lines().empty()) << "nothing announced, no action set";
    EXPECT_EQ(_log.entries().size(), 1u) << _log.Dump();
    EXPECT_EQ(_log.Count(Engine::LogLevel::Warning,
                         "[TaskHandler] No task of 'tasks.asset.json' is permitted to start"),
              1);
}

// Authored scenes find channels and signals by text, so the names are part of the saved data: a
// renamed type would leave existing scenes pointing at nothing. A bridge component is wired to the
// queue signal to show the lookup working, then the names of the other four signals are compared
// directly.
TEST_F(TaskHandlerTest, ScenesHearTheChannelThroughBridgesByItsQualifiedNames) {
    // Makes the signal types known by name before the bridge below is loaded with their
    // descriptions.
    Quen::SimpleIoC::Modules::Signals::RegisterSignalsTypes(Engine::TypeRegistry::Instance());
    const std::string channel = "TaskBasedGameplayFramework.CoreModule.SignalChannels.TBGChannel";
    // A signal is named by its channel, a plus sign and its own name. The bridge calls the
    // recorder's Note, which leaves the label "all done". This scene is loaded before the game is
    // played, so the bridge is listening when the queue ends.
    _world.LoadObjects(R"({"objects": [{"id": "rec", "name": "Recorder", "components": [
        {"type": "Tests.Framework.Recorder", "_label": "all done"},
        {"type": "SimpleIoC.Modules.Signals.SignalToInspectorEvent", "_channelDesc": ")" +
                       channel + R"(", "_signalDesc": ")" + channel + R"(+TaskActionQueueCompleted",
         "_genericSignalDesc": "void", "_event": [{"target": "#rec/Tests.Framework.Recorder", "method": "Note"}]}]}]})");
    WriteTask("only", {1});
    LoadScene({"only"}).Initialize();
    _observer->Act({1});
    // Exactly one note: the queue signal was raised once and reached the scene once.
    EXPECT_EQ(Framework::Testing::Recorder::Notes(), std::vector<std::string>{"all done"});

    TBGChannel& bus = Quen::SimpleIoC::Modules::Signals::Bus::GetChannel<TBGChannel>();
    EXPECT_EQ(bus.Hash(), channel);
    EXPECT_EQ(bus.GetSignal<TBGChannel::TaskActionDone>().Hash(), channel + "+TaskActionDone");
    EXPECT_EQ(bus.GetSignal<TBGChannel::TaskActionFail>().Hash(), channel + "+TaskActionFail");
    EXPECT_EQ(bus.GetSignal<TBGChannel::TaskActionInitialized>().Hash(), channel + "+TaskActionInitialized");
    EXPECT_EQ(bus.GetSignal<TBGChannel::TaskActionCompleted>().Hash(), channel + "+TaskActionCompleted");
    EXPECT_EQ(_log.failureCount(), 0) << _log.Dump();
}

// Needs neither handler nor scene JSON, so it is a plain test with its own world. The invoker is
// raised three times: before a listener is added, while it is there and after its removal. Only
// the middle call counts, which gives 1.
TEST(TaskActionInvoker, RaisesItsListenersAndNothingWithoutThem) {
    Engine::Testing::TestWorld world;
    auto* invoker = Engine::GameObject::Create("Piece")->AddComponent<TaskActionInvoker>();
    invoker->DoAction();
    int heard = 0;
    // Kept in a variable because the same listener has to be passed to both the add and the remove
    // call.
    const auto listener = Engine::Listener<>::Of([&] { ++heard; });
    invoker->AddActionComplete(listener);
    invoker->DoAction();
    invoker->RemoveActionComplete(listener);
    invoker->DoAction();
    EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace TaskBasedGameplayFramework::CoreModule
