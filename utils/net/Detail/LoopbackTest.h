#pragma once

// Shared by the network tests (header only, not part of the library).

#include <gtest/gtest.h>

#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequestEngine.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/testing/TestWorld.h"

namespace Utils::Testing {

// A test world and a loopback HTTP server; frames are stepped while the sockets work.
class LoopbackTest : public ::testing::Test {
protected:
    LoopbackTest() : _server(Engine::Testing::LoopbackServer::StartHttp()) {}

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

    Engine::Testing::TestWorld _world;
    std::unique_ptr<Engine::Testing::LoopbackServer> _server;
};

}  // namespace Utils::Testing
