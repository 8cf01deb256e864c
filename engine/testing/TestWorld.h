#pragma once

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

    // Loads objects from a document in the content format ({"objects": [...]}) into the active
    // scene. Throws ContentError for bad content.
    std::vector<GameObject*> LoadObjects(const std::string& json, const std::string& source = "test.json");

private:
    World _world;
};

}  // namespace Engine::Testing
