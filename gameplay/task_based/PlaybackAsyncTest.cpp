/*
 * Drives the parallel and sequential playbacks with visualizers that end only when the test says
 * so. Each test loads a small scene, starts a playback and then finishes, fails or cancels it step
 * by step. The order of events is read from the recorder's shared notes, in which the completion
 * event also leaves its mark.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/CancellationTokenSource.h"
#include "engine/core/GameObject.h"
#include "framework/testing/Recorder.h"
#include "gameplay/task_based/Detail/ManualVisualizer.h"
#include "gameplay/task_based/Detail/TaskTestContent.h"
#include "gameplay/task_based/ParallelPlaybackAsync.h"
#include "gameplay/task_based/SequentialPlaybackAsync.h"

namespace TaskBasedGameplayFramework::CoreModule {
namespace {

using CoreModule::Detail::ManualVisualizer;
using Framework::Testing::Recorder;
using Notes = std::vector<std::string>;

// A playback of `type` over the visualizers A, B and C, noting "complete" in the recorder.
class PlaybackAsyncTest : public CoreModule::Detail::TaskTestContent {
protected:
    // Splices the playback type into the scene's JSON. The objects come back in the order written,
    // so indexes 0 to 2 are the visualizers, 3 is the recorder and 4 is the playback.
    IVisualizationPlayer& Load(const std::string& type) {
        const auto roots = _world.LoadObjects(R"({"objects": [
            {"id": "a", "name": "A", "components": [{"type": "Tests.TaskBased.ManualVisualizer", "_label": "A"}]},
            {"id": "b", "name": "B", "components": [{"type": "Tests.TaskBased.ManualVisualizer", "_label": "B"}]},
            {"id": "c", "name": "C", "components": [{"type": "Tests.TaskBased.ManualVisualizer", "_label": "C"}]},
            {"id": "log", "name": "Log", "components": [{"type": "Tests.Framework.Recorder"}]},
            {"name": "Playback", "components": [{"type": "TaskBasedGameplayFramework.CoreModule.)" +
                                              type + R"(", "_visualizers": ["#a", "#b", "#c"],
                "_onComplete": [{"target": "#log/Tests.Framework.Recorder", "method": "Note", "arg": "complete"}]}]}]})");
        // These are appended, so a second load needs the list cleared first.
        for (int i = 0; i < 3; ++i)
            _visualizers.push_back(roots[static_cast<std::size_t>(i)]->GetComponent<ManualVisualizer>());
        // The component is looked up by its interface, which lets one loader serve each playback
        // type.
        return *roots[4]->GetComponent<IVisualizationPlayer>();
    }

    std::vector<ManualVisualizer*> _visualizers;
};

TEST_F(PlaybackAsyncTest, ParallelPlaybackStartsAllAndCompletesOnceAfterTheSlowest) {
    IVisualizationPlayer& playback = Load("ParallelPlaybackAsync");
    const Engine::Async::Task<> playing = playback.Play(Engine::Async::CancellationToken::None());
    // All three have started before any has finished, which separates this from sequential play.
    EXPECT_EQ(Recorder::Notes(), (Notes{"A started", "B started", "C started"}));
    _visualizers[0]->Finish();
    _visualizers[2]->Finish();
    // A and C are done while B is not; the extra frames give a premature completion time to show
    // up.
    _world.StepFrames(3);
    EXPECT_FALSE(playing.IsCompleted());
    _visualizers[1]->Finish();
    // No frame is stepped after the last Finish, so the playback has to complete within that call.
    EXPECT_TRUE(playing.IsCompletedSuccessfully());
    EXPECT_EQ(Recorder::Notes(), (Notes{"A started", "B started", "C started", "complete"}));
    for (const ManualVisualizer* visualizer : _visualizers) EXPECT_EQ(visualizer->calls, 1);
}

TEST_F(PlaybackAsyncTest, ParallelPlaybackEndsAtTheFirstFailureWithoutCompleting) {
    IVisualizationPlayer& playback = Load("ParallelPlaybackAsync");
    const Engine::Async::Task<> playing = playback.Play(Engine::Async::CancellationToken::None());
    _visualizers[1]->Fail("the plaster slipped");
    // The playback is already faulted although A and C have not ended.
    EXPECT_TRUE(playing.IsFaulted());
    EXPECT_THROW(playing.GetResult(), std::runtime_error);
    // Ending the others afterwards must not bring on a late "complete" note.
    _visualizers[0]->Finish();
    _visualizers[2]->Finish();
    EXPECT_EQ(Recorder::Notes(), (Notes{"A started", "B started", "C started"}));
}

TEST_F(PlaybackAsyncTest, SequentialPlaybacksPlayInOrderAndStopAtACancellation) {
    // The UI variant inherits Play, so the same expectations hold for both.
    for (const char* type : {"SequentialPlaybackAsync", "SequentialPlaybackForUIAsync"}) {
        SCOPED_TRACE(type);
        Recorder::Notes().clear();
        // Without this, indexes 0 to 2 would still mean the visualizers of the previous type's
        // scene.
        _visualizers.clear();
        IVisualizationPlayer& playback = Load(type);

        const Engine::Async::Task<> whole = playback.Play(Engine::Async::CancellationToken::None());
        EXPECT_EQ(Recorder::Notes(), Notes{"A started"});
        // Each Finish lets the next visualizer start at once, so the following call already finds
        // it playing.
        _visualizers[0]->Finish();
        _visualizers[1]->Finish();
        _visualizers[2]->Finish();
        EXPECT_TRUE(whole.IsCompletedSuccessfully());
        EXPECT_EQ(Recorder::Notes(), (Notes{"A started", "B started", "C started", "complete"}));

        // The same scene is played a second time, so the notes are emptied but the call counts
        // carry on.
        Recorder::Notes().clear();
        Engine::Async::CancellationTokenSource source;
        const Engine::Async::Task<> cut = playback.Play(source.token());
        _visualizers[0]->Finish();
        // A has ended and B is playing at this point, so the cancellation arrives in the middle of
        // the sequence.
        source.Cancel();
        _world.StepFrames(3);
        EXPECT_TRUE(cut.IsCanceled());
        EXPECT_EQ(Recorder::Notes(), (Notes{"A started", "B started"})) << "C never starts, no completion";
        // The single call stems from the complete first run.
        EXPECT_EQ(_visualizers[2]->calls, 1);
    }
}

}  // namespace
}  // namespace TaskBasedGameplayFramework::CoreModule
