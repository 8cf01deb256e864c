#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Engine::Testing {

// A world for one test: engine types registered, a seeded random generator, a manual clock.
// Frames advance only when the test steps them; nothing sleeps.
class TestWorld {
public:
    static constexpr float kFrame = 1.f / 60.f;

    TestWorld();
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    World& world() { return _world; }
    FrameLoop& loop() { return _world.loop(); }

    void Step(float deltaTime = kFrame) { _world.loop().Step(deltaTime); }
    void StepFrames(int count, float deltaTime = kFrame) { _world.loop().StepFrames(count, deltaTime); }
    // Steps whole frames of `deltaTime` until at least `seconds` of unscaled time have passed.
    void StepSeconds(float seconds, float deltaTime = kFrame);
    // Steps frames while `pending()` holds, waiting up to 20 ms on the sockets of the web requests
    // between two frames; gives up after `wallLimit` of real time. True when `pending` ended.
    bool StepWhile(const std::function<bool()>& pending,
                   std::chrono::milliseconds wallLimit = std::chrono::seconds(10));

    // Loads objects from a document in the content format ({"objects": [...]}) into the active
    // scene. Throws ContentError for bad content.
    std::vector<GameObject*> LoadObjects(const std::string& json, const std::string& source = "test.json");

private:
    World _world;
};

}  // namespace Engine::Testing
