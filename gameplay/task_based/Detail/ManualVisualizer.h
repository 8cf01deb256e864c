#pragma once

// Test support: a visualizer that a test finishes, fails or cancels by hand. Only included by
// tests.

#include <deque>
#include <exception>
#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Behaviour.h"
#include "engine/data/TypeBuilder.h"
#include "framework/testing/Recorder.h"
#include "gameplay/task_based/IVisualizationPlayer.h"
#include "gameplay/task_based/IVisualizer.h"

namespace TaskBasedGameplayFramework::CoreModule::Detail {

// Notes "LABEL started" in the recorder's notes when it starts; each run waits until the test
// ends it, or its token is cancelled. Registered as "Tests.TaskBased.ManualVisualizer".
class ManualVisualizer : public Engine::Behaviour, public IVisualizer, public IVisualizationPlayer {
public:
    static void Reflect(Engine::TypeBuilder<ManualVisualizer>& t) {
        t.Field("_label", &ManualVisualizer::_label);
    }

    Engine::Async::Task<> Visualize(Engine::Async::CancellationToken token) override {
        ++calls;
        tokens.push_back(token);
        Framework::Testing::Recorder::Notes().push_back(_label + " started");
        Run run;
        run.registration = token.Register([done = run.done]() mutable { done.TrySetCanceled(); });
        _running.push_back(run);
        return run.done.task();
    }
    Engine::Async::Task<> Play(Engine::Async::CancellationToken token) override { return Visualize(token); }

    // End the oldest run that is still waiting.
    void Finish() { Take().done.TrySetResult(); }
    void Fail(const std::string& reason) {
        Take().done.TrySetException(std::make_exception_ptr(std::runtime_error(reason)));
    }
    void CancelItself() { Take().done.TrySetCanceled(); }

    int calls = 0;
    std::vector<Engine::Async::CancellationToken> tokens;  // of every run, in order

private:
    struct Run {
        Engine::Async::TaskCompletionSource<> done;
        Engine::Async::CancellationTokenRegistration registration;
    };
    Run Take() {
        Run run = _running.front();
        _running.pop_front();
        run.registration.Dispose();
        return run;
    }

    std::string _label;
    std::deque<Run> _running;
};

}  // namespace TaskBasedGameplayFramework::CoreModule::Detail
