/*
 * Plays small task games in a loaded scene and checks, from the order of recorded notes, how
 * reactions, task changes and spawning follow one another. The fixture writes the content files,
 * LoadScene wires the components together, and Tap acts on a spawned piece, whose key travels
 * through AnswerSelected and CheckAction to the purpose check and comes back as a reaction. A
 * ManualVisualizer keeps its reaction open until the test ends it, so the test decides when the
 * task may change. All recorders write to one shared list, which tests clear before the step they
 * examine.
 */
#include "gameplay/task_based/TaskVisualizationHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/CancellationTokenSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "framework/testing/Recorder.h"
#include "gameplay/task_based/ByVisualIdentifiersProvider.h"
#include "gameplay/task_based/Detail/ManualVisualizer.h"
#include "gameplay/task_based/Detail/TaskTestContent.h"
#include "gameplay/task_based/SingleTaskVisualizationHandler.h"
#include "gameplay/task_based/TaskActionInvoker.h"
#include "gameplay/task_based/TaskHandler.h"
#include "gameplay/task_based/TaskVisualIdentifierProvider.h"
#include "gameplay/task_based/VisualIdentifierActionsObserver.h"
#include "gameplay/task_based/VisualIdentifiersCollection.h"

namespace TaskBasedGameplayFramework::CoreModule {
namespace {

using CoreModule::Detail::kData;
using CoreModule::Detail::ManualVisualizer;
using CoreModule::Detail::MatchJson;
using Framework::Testing::Recorder;
using Notes = std::vector<std::string>;

// Ends in a dot, so that a component's type name can be appended directly in the scene JSON.
constexpr const char* kCore = "TaskBasedGameplayFramework.CoreModule.";

// A call of the recorder "#log" noting `text`.
std::string NoteCall(const std::string& text) {
    // The text is put between the quotes unescaped, so it must not contain quotes or backslashes
    // itself.
    return R"({"target": "#log/Tests.Framework.Recorder", "method": "Note", "arg": ")" + text + "\"}";
}

// The mini-game of these tests: two rounds, each spawning a cat [1], a dog [2] and a fox [3], a
// rock [4] without a visualizer and an owl [5] whose visualizer has no players; the dog (and the
// owl) is right in the first round, the fox (and the owl) in the second. The other pieces'
// visualizers are played by their own ManualVisualizer, which the test finishes by hand.
class VisualizationTest : public CoreModule::Detail::TaskTestContent {
protected:
    void SetUp() override {
        TaskTestContent::SetUp();
        for (const char* animal : {"Cat", "Dog", "Fox"}) WritePiece(animal, true);
        WritePiece("Owl", false);
        // The rock can be tapped but carries no TaskActionVisualizer;
        // AStepOnAGoneObjectPlaysNothing counts the error this causes.
        Write("pieces/Rock.prefab.json", R"({"objects": [{"id": "piece", "name": "Rock", "components": [
            {"type": "TaskBasedGameplayFramework.CoreModule.TaskActionInvoker"}]}]})");
        Write("open.asset.json", R"({"$type": ")" + kData + R"(DefaultTaskObtainCondition"})");
        Write("default.asset.json", R"({"$type": ")" + kData + R"(DefaultPurposeOrderModifier"})");
        WriteRound("first", 2);
        WriteRound("second", 3);
        // The tests depend on this order: completing the first round spawns the second, and
        // completing the second ends the queue.
        Write("tasks.asset.json",
              R"({"$type": ")" + kData +
                  R"(TaskDataCollection", "_taskDatas": ["first.asset.json", "second.asset.json"]})");
    }

    // When `played` is set, the right and the wrong reaction both link to the one ManualVisualizer
    // on the piece. Otherwise the two fields are left out; the component is still there, but
    // nothing starts it, and the reaction consists of its event calls alone.
    void WritePiece(const std::string& animal, bool played) {
        const std::string players = played ? R"(,
             "_correctActionVisualizer": "#piece/Tests.TaskBased.ManualVisualizer",
             "_wrongActionVisualizer": "#piece/Tests.TaskBased.ManualVisualizer")"
                                           : "";
        // The recorder's label leads its notes, so "right" noted on the cat reads "Cat right",
        // while the label of the ManualVisualizer gives "Cat started".
        Write("pieces/" + animal + ".prefab.json", R"({"objects": [{"id": "piece", "name": ")" + animal +
                                                       R"(", "components": [
            {"type": "TaskBasedGameplayFramework.CoreModule.TaskActionInvoker"},
            {"type": "Tests.TaskBased.ManualVisualizer", "_label": ")" +
                                                       animal + R"("},
            {"type": "Tests.Framework.Recorder", "_label": ")" +
                                                       animal + R"("},
            {"type": "TaskBasedGameplayFramework.CoreModule.TaskActionVisualizer",
             "_correctAction": [{"target": "#piece/Tests.Framework.Recorder", "method": "Note", "arg": "right"}],
             "_wrongAction": [{"target": "#piece/Tests.Framework.Recorder", "method": "Note", "arg": "wrong"}])" +
                                                       players + "}]}]}");
    }

    // Writes four files that refer to each other by name. For "first", first.asset.json names
    // first-data and first-purposes, and first-purposes names first-purpose, so the name patterns
    // must stay in step.
    void WriteRound(const std::string& name, int right) {
        std::string entries;
        // Identifiers follow the position in the list below: Cat gets 1, Dog 2, Fox 3, Rock 4 and
        // Owl 5. Reordering the list would change which piece is right.
        int identifier = 1;
        for (const char* piece : {"Cat", "Dog", "Fox", "Rock", "Owl"}) {
            entries +=
                (entries.empty() ? "" : ", ") + std::string(R"({"_identifier": {"_selectedIdentifiers": [)") +
                std::to_string(identifier++) + R"(]}, "_template": "pieces/)" + piece + ".prefab.json\"}";
        }
        Write(name + "-data.asset.json",
              R"({"$type": ")" + kData + R"(VisualBaseGameplayData", "_visualData": [)" + entries + "]}");
        // For the first round this gives {2, 5}, for the second {3, 5}; the fixed 5 is what makes
        // the owl right in both.
        Write(name + "-purpose.asset.json", MatchJson({right, 5}));
        Write(name + "-purposes.asset.json", R"({"$type": ")" + kData + R"(TaskActionPurposeCollection",
            "_taskActionPurposes": [{"_taskPurpose": ")" +
                                                 name + R"(-purpose.asset.json"}],
            "_purposeOrderModifier": "default.asset.json"})");
        Write(name + ".asset.json", R"({"$type": ")" + kData +
                                        R"(BaseTaskData", "_taskObtainCondition": "open.asset.json",
            "_taskData": ")" + name + R"(-data.asset.json", "taskActionPurposeCollection": ")" +
                                        name + "-purposes.asset.json\"}");
    }

    // The scene: a task handler, its observer, the provider spawning under "Pieces", and a
    // visualization handler of `handlerType` whose events note in the recorder and whose task
    // change disposes the round and spawns the next.
    void LoadScene(const std::string& handlerType = "TaskVisualizationHandler") {
        // The single-task variant is given its task handler by a direct link, while the other one
        // listens on the channel and has no such field to fill.
        const std::string handlerLink =
            handlerType == "SingleTaskVisualizationHandler" ? R"("_taskHandler": "#handler", )" : "";
        // The calls under _taskCompleted run in the order listed: the note, then Dispose, then
        // InitialProvider. Disposing last would destroy the pieces of the new round along with the
        // old ones. Calls marked dynamic receive the argument of the event itself, such as the key
        // from AnswerSelected or the data of the next task, instead of a fixed "arg".
        _world.LoadObjects(
            std::string(R"({"objects": [
            {"id": "log", "name": "Log", "components": [{"type": "Tests.Framework.Recorder"}]},
            {"id": "spawned", "name": "Spawned", "components": [{"type": "Tests.Framework.Recorder", "_label": "spawned"}]},
            {"id": "root", "name": "Pieces"},
            {"id": "provider", "name": "Provider", "components": [{"type": ")") +
            kCore + R"(TaskVisualIdentifierProvider",
                "_rootTransform": "#root",
                "AnswerSelected": [{"target": "#observer/)" +
            kCore + R"(VisualIdentifierActionsObserver",
                                    "method": "CheckAction", "dynamic": true}],
                "_objectSpawned": [{"target": "#spawned/Tests.Framework.Recorder", "method": "Note", "dynamic": true}]}]},
            {"id": "observer", "name": "Observer", "components": [{"type": ")" +
            kCore +
            R"(VisualIdentifierActionsObserver", "_provider": "#provider"}]},
            {"id": "finder", "name": "Finder", "components": [
                {"type": ")" +
            kCore +
            R"(TaskActionVisualizers.ByVisualIdentifierProvider", "_visualizationProvider": "#provider"},
                {"type": ")" +
            kCore +
            R"(TaskActionVisualizers.ByVisualIdentifiersProvider", "_visualizationProvider": "#provider"}]},
            {"id": "handler", "name": "Handler", "components": [{"type": ")" +
            kCore + R"(TaskHandler",
                "_taskDataCollection": "tasks.asset.json", "_actionsObserver": "#observer"}]},
            {"id": "visualization", "name": "Visualization", "components": [{"type": ")" +
            kCore + handlerType + R"(", )" + handlerLink + R"("_taskActionVisualizerProvider": "#finder/)" +
            kCore +
            R"(TaskActionVisualizers.ByVisualIdentifierProvider",
                "_initialized": [{"target": "#provider/)" +
            kCore + R"(TaskVisualIdentifierProvider", "method": "InitialProvider", "dynamic": true}],
                "_taskCompleted": [)" +
            NoteCall("task completed") + R"(,
                    {"target": "#provider/)" +
            kCore + R"(TaskVisualIdentifierProvider", "method": "Dispose"},
                    {"target": "#provider/)" +
            kCore + R"(TaskVisualIdentifierProvider", "method": "InitialProvider", "dynamic": true}],
                "_correctActionVisualizationBegin": [)" +
            NoteCall("right begin") + R"(],
                "_correctActionVisualizationOver": [)" +
            NoteCall("right over") + R"(],
                "_wrongActionVisualizationBegin": [)" +
            NoteCall("wrong begin") + R"(],
                "_wrongActionVisualizationOver": [)" +
            NoteCall("wrong over") + R"(],
                "_taskQueueCompleted": [)" +
            NoteCall("queue completed") + R"(]}]}]})");
    }

    // Loads the scene, starts the mini-game and forgets the notes of the set-up.
    void Start(const std::string& handlerType = "TaskVisualizationHandler") {
        LoadScene(handlerType);
        Find<TaskHandler>("Handler").Initialize();
        _world.Step();
        // Without this, the expectations would have to begin with the five spawn notes of the
        // first round.
        Recorder::Notes().clear();
    }

    // Lets a test that loops over cases load the scene again. Objects are looked up by name, so
    // leftovers of the previous case could be found in place of the new ones. Destroy only
    // requests the destruction; the step carries it out.
    void ClearScene() {
        const std::vector<Engine::GameObject*> roots =
            Engine::World::Current().activeScene().GetRootGameObjects();
        for (Engine::GameObject* root : roots) Engine::World::Current().Destroy(root);
        _world.Step();
    }

    // Dereferences both lookups unchecked, so the object and its component must exist.
    template <class T>
    static T& Find(const std::string& name) {
        return *Engine::GameObject::Find(name)->GetComponent<T>();
    }
    // The live piece of that name spawned last.
    static Engine::GameObject& Piece(const std::string& name) {
        Engine::Transform* root = &Engine::GameObject::Find("Pieces")->transform();
        // Right after a task change the root holds the old pieces, marked for destruction, next to
        // the new ones. Walking backwards and skipping the marked ones picks the cat of the new
        // round, not the one about to go.
        for (int i = root->childCount() - 1; i >= 0; --i) {
            Engine::GameObject& piece = root->GetChild(i)->gameObject();
            if (piece.name() == name && !piece.IsDestroyRequested()) return piece;
        }
        throw std::runtime_error("no piece " + name);
    }
    // The whole path to the check runs inside this call, so tests can read the notes right after
    // it without stepping a frame.
    static void Tap(const std::string& name) { Piece(name).GetComponent<TaskActionInvoker>()->DoAction(); }
    // Fetch the visualizer before ending a reaction that changes the task. Afterwards the name
    // leads to the piece of the next round, whose visualizer has not been started.
    static ManualVisualizer& VisualizerOf(const std::string& name) {
        return *Piece(name).GetComponent<ManualVisualizer>();
    }
};

TEST_F(VisualizationTest, ProviderSpawnsTheTaskObjectsWhoseActionsReachTheCheck) {
    LoadScene();
    Find<TaskHandler>("Handler").Initialize();
    // The pieces appear within Initialize, before any frame is stepped, and in the order of the
    // data list.
    EXPECT_EQ(Recorder::Notes(),
              (Notes{"spawned Cat", "spawned Dog", "spawned Fox", "spawned Rock", "spawned Owl"}));
    EXPECT_EQ(Engine::GameObject::Find("Pieces")->transform().childCount(), 5);

    Recorder::Notes().clear();
    Tap("Cat");
    // The cat carries 1 and the round accepts 2 or 5, so the wrong reaction plays: first the
    // handler's begin event, then the piece's own event, then its visualizer.
    EXPECT_EQ(Recorder::Notes(), (Notes{"wrong begin", "Cat wrong", "Cat started"}));
    VisualizerOf("Cat").Finish();
    EXPECT_EQ(Recorder::Notes().back(), "wrong over");
    EXPECT_EQ(_log.failureCount(), 0) << _log.Dump();
}

TEST_F(VisualizationTest, TheTaskChangeWaitsForTheReactionOfTheLastAction) {
    for (const char* handlerType : {"TaskVisualizationHandler", "SingleTaskVisualizationHandler"}) {
        SCOPED_TRACE(handlerType);
        Start(handlerType);
        Tap("Dog");
        ManualVisualizer& dog = VisualizerOf("Dog");
        // Frames passing must not be enough: only the end of the dog's reaction may release the
        // task change.
        _world.StepFrames(5);
        EXPECT_EQ(Recorder::Notes(), (Notes{"right begin", "Dog right", "Dog started"}))
            << "no task change yet";

        Recorder::Notes().clear();
        dog.Finish();
        // Finish runs everything up to the last spawn before it returns, so no step is needed
        // before the check.
        EXPECT_EQ(Recorder::Notes(), (Notes{"right over", "task completed", "spawned Cat", "spawned Dog",
                                            "spawned Fox", "spawned Rock", "spawned Owl"}));
        // Carries out the destruction of the first round's pieces before the second round is
        // played.
        _world.Step();

        Recorder::Notes().clear();
        Tap("Fox");
        VisualizerOf("Fox").Finish();
        // The fox completes the last task, so the queue's note takes the place of "task completed"
        // and nothing is spawned.
        EXPECT_EQ(Recorder::Notes(),
                  (Notes{"right begin", "Fox right", "Fox started", "right over", "queue completed"}));
        ClearScene();
    }
    EXPECT_EQ(_log.failureCount(), 0) << _log.Dump();
}

// With no visualizer to wait for, begin, over and the task change all happen within the tap.
TEST_F(VisualizationTest, AVisualizerWithoutPlayersReactsAndLetsTheTaskChangeAtOnce) {
    Start();
    Tap("Owl");
    EXPECT_EQ(Recorder::Notes(),
              (Notes{"right begin", "Owl right", "right over", "task completed", "spawned Cat", "spawned Dog",
                     "spawned Fox", "spawned Rock", "spawned Owl"}));
}

TEST_F(VisualizationTest, AStepOnAGoneObjectPlaysNothing) {
    Start();
    // The key has to be read while the dog exists. The identifiers recorded for it outlive the
    // object, so the later check still sees a 2 and completes the round, although there is nothing
    // left to play a reaction on.
    const int dogKey = Piece("Dog").GetInstanceID();
    Engine::World::Current().Destroy(&Piece("Dog"));
    _world.Step();
    Find<VisualIdentifierActionsObserver>("Observer").CheckAction(dogKey);
    EXPECT_EQ(Recorder::Notes(), (Notes{"task completed", "spawned Cat", "spawned Dog", "spawned Fox",
                                        "spawned Rock", "spawned Owl"}))
        << "neither begin nor over";

    Recorder::Notes().clear();
    // By now this is the rock of the second round. Its 4 is wrong there, but without a
    // TaskActionVisualizer not even the wrong begin and over events are raised, only one error is
    // logged.
    Tap("Rock");
    EXPECT_EQ(Recorder::Notes(), Notes{}) << "an object without a visualizer has no reaction";
    EXPECT_EQ(
        _log.Count(Engine::LogLevel::Error, "[TaskActionVisualizer] 'Rock' has no TaskActionVisualizer"), 1);
    EXPECT_EQ(_log.failureCount(), 1) << _log.Dump();
}

// Here the provider itself has forgotten the object, unlike in the test before, where the object
// was destroyed behind its back. The key must then give no object and the task must still change,
// with nothing logged as a failure.
TEST_F(VisualizationTest, AStepOnAKeyDisposedFindsNoObjectInsteadOfFailing) {
    Start();
    const int dogKey = Piece("Dog").GetInstanceID();
    Find<TaskVisualIdentifierProvider>("Provider").Dispose();
    _world.Step();
    EXPECT_EQ(Engine::GameObject::Find("Pieces")->transform().childCount(), 0);
    Find<VisualIdentifierActionsObserver>("Observer").CheckAction(dogKey);  // its identifiers are still known
    EXPECT_EQ(Recorder::Notes().front(), "task completed");
    EXPECT_EQ(_log.failureCount(), 0) << _log.Dump();

    // Separates the two kinds of missing object: a disposed key gives null, an unknown one throws.
    EXPECT_THROW(Find<TaskVisualIdentifierProvider>("Provider").GetByObjectIdentifier(-5), std::out_of_range)
        << "a key never recorded stays a lookup error";
}

TEST_F(VisualizationTest, KillCurrentProcessSuppressesTheOverAndTheCompletion) {
    Start();
    Tap("Dog");
    ManualVisualizer& dog = VisualizerOf("Dog");
    Find<TaskVisualizationHandler>("Visualization").KillCurrentProcess();
    // The dog is never finished, so these frames give a wrongly surviving completion the chance to
    // show up in the notes.
    _world.StepFrames(3);
    EXPECT_TRUE(dog.tokens.at(0).IsCancellationRequested());
    EXPECT_EQ(Recorder::Notes(), (Notes{"right begin", "Dog right", "Dog started"}));
    // A second kill with no reaction running must be harmless, which the empty failure count below
    // confirms.
    Find<TaskVisualizationHandler>("Visualization").KillCurrentProcess();  // nothing left to cancel
    EXPECT_EQ(_log.failureCount(), 0) << _log.Dump();
}

// Cat (1) and Fox (3) are both wrong in the first round, so neither tap changes the task and the
// two reactions run side by side. The kill cancels the token of the fox, tapped last, and leaves
// the cat's alone.
TEST_F(VisualizationTest, KillReachesOnlyTheReactionStartedLast) {
    Start();
    Tap("Cat");
    Tap("Fox");
    Find<TaskVisualizationHandler>("Visualization").KillCurrentProcess();
    EXPECT_FALSE(VisualizerOf("Cat").tokens.at(0).IsCancellationRequested());
    EXPECT_TRUE(VisualizerOf("Fox").tokens.at(0).IsCancellationRequested());
    VisualizerOf("Cat").Finish();
    EXPECT_EQ(Recorder::Notes().back(), "wrong over") << "the first reaction ran on";
}

TEST_F(VisualizationTest, AFailedReactionIsLoggedAndStillLetsTheTaskChange) {
    // Each case ends the dog's reaction abnormally through its visualizer. The second one cancels
    // without KillCurrentProcess having been called, so it counts as a failure and is logged,
    // unlike a kill, which stays silent and holds back the task change.
    struct Case {
        const char* name;
        void (*end)(ManualVisualizer&);
        const char* logged;
    } cases[] = {
        {"an error", [](ManualVisualizer& v) { v.Fail("the bandage tore"); },
         "A reaction failed: the bandage tore"},
        {"a cancellation of its own", [](ManualVisualizer& v) { v.CancelItself(); },
         "A reaction failed: The operation was canceled."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _log.Clear();
        Start();
        Tap("Dog");
        ManualVisualizer& dog = VisualizerOf("Dog");
        c.end(dog);
        EXPECT_EQ(Recorder::Notes(),
                  (Notes{"right begin", "Dog right", "Dog started", "task completed", "spawned Cat",
                         "spawned Dog", "spawned Fox", "spawned Rock", "spawned Owl"}))
            << "no over, but the task change";
        EXPECT_EQ(_log.Count(Engine::LogLevel::Error, std::string("[TaskVisualizationHandler] ") + c.logged),
                  1)
            << _log.Dump();

        // No frame has been stepped since the reaction ended, so the replaced dog still exists and
        // its token can be read. A kill arriving this late must not reach that token.
        Find<TaskVisualizationHandler>("Visualization").KillCurrentProcess();
        EXPECT_FALSE(dog.tokens.at(0).IsCancellationRequested())
            << "the ended reaction's source was disposed";
        ClearScene();
    }
}

TEST_F(VisualizationTest, TheCollectionProviderPlaysTheObjectsLeftInOrder) {
    Start();
    const auto key = [](const char* name) { return Piece(name).GetInstanceID(); };
    // Built before the dog is destroyed, because the key lookup needs a live piece.
    VisualIdentifiersCollection chosen({VisualIdentifier(key("Cat"), {1}), VisualIdentifier(key("Dog"), {2}),
                                        VisualIdentifier(key("Fox"), {3})});
    Engine::World::Current().Destroy(&Piece("Dog"));
    _world.Step();

    auto visualizers =
        Find<TaskActionVisualizers::ByVisualIdentifiersProvider>("Finder").GetActionVisualizers(chosen);
    ASSERT_TRUE(visualizers);
    // Three keys went in and one object is gone, so two visualizers remain, still in the order of
    // the collection.
    EXPECT_EQ(visualizers->TaskActionVisualizers().size(), 2u);
    const Engine::Async::Task<> playing = visualizers->Correct(Engine::Async::CancellationToken::None());
    visualizers.reset();  // the playing task keeps its own list
    EXPECT_EQ(Recorder::Notes(), (Notes{"Cat right", "Cat started"}));
    VisualizerOf("Cat").Finish();
    // The visualizers play one after another: the fox starts only once the cat has finished.
    EXPECT_EQ(Recorder::Notes(), (Notes{"Cat right", "Cat started", "Fox right", "Fox started"}));
    VisualizerOf("Fox").Finish();
    EXPECT_TRUE(playing.IsCompletedSuccessfully());
}

TEST_F(VisualizationTest, DestroyingTheHandlerDuringAReactionEndsItQuietly) {
    Start();
    Tap("Dog");
    Engine::World::Current().Destroy(Engine::GameObject::Find("Visualization"));
    _world.Step();
    // The dog outlives the handler, so its visualizer can still finish after the handler is gone.
    // That must bring neither the over event, nor a task change, nor an error.
    VisualizerOf("Dog").Finish();
    _world.StepFrames(3);
    EXPECT_EQ(Recorder::Notes(), (Notes{"right begin", "Dog right", "Dog started"}));
    EXPECT_EQ(_log.failureCount(), 0) << _log.Dump();
}

TEST_F(VisualizationTest, AuthoringFaultsLogOneErrorAndReactNot) {
    // The task handler is not initialized here, so the observer has not been given an action. The
    // key 1 is arbitrary, as the missing action is noticed before the provider is asked for
    // identifiers.
    LoadScene();
    Find<VisualIdentifierActionsObserver>("Observer").CheckAction(1);
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error,
                         "[VisualIdentifierActionsObserver] 'Observer' has no action to check"),
              1);
    EXPECT_EQ(_log.failureCount(), 1) << _log.Dump();
    EXPECT_TRUE(Recorder::Notes().empty());
}

}  // namespace
}  // namespace TaskBasedGameplayFramework::CoreModule
