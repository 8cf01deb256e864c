#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "engine/async/Task.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequestEngine.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/testing/TestWorld.h"

namespace Engine::Testing {

// A fixture of network tests: a test world and a loopback server (plain HTTP unless another is
// given); frames are stepped while the sockets work.
class LoopbackTest : public ::testing::Test {
protected:
    explicit LoopbackTest(std::unique_ptr<LoopbackServer> server = LoopbackServer::StartHttp())
        : _server(std::move(server)) {}

    // Steps frames until `task` completes (bounded in wall time).
    template <class T>
    void RunUntilDone(const Engine::Async::Task<T>& task) {
        ASSERT_TRUE(_world.StepWhile([&] { return !task.IsCompleted(); })) << "the task did not end in time";
    }
    // Steps frames until the server has seen `count` requests (bounded in wall time).
    void RunUntilRequests(std::size_t count) {
        _world.StepWhile([&] { return _server->journal().size() < count; });
        ASSERT_EQ(_server->journal().size(), count);
    }
    // Steps frames of a quarter second until `seconds` of game time have passed.
    void StepGameSeconds(float seconds) {
        const double end = Engine::Time::timeAsDouble() + seconds - 1e-6;
        while (Engine::Time::timeAsDouble() < end) {
            _world.Step(0.25f);
            Engine::Net::WebRequestEngine::Current().WaitForActivity(1);
        }
    }

    TestWorld _world;
    std::unique_ptr<LoopbackServer> _server;
};

}  // namespace Engine::Testing
