/*
 * Puts the process-wide engine state (type registry, random seed, screen) into a known condition
 * for a test, then drives the world's frame loop by hand. The stepping helpers differ in what ends
 * them: simulated time or a condition.
 */
#include "engine/testing/TestWorld.h"

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/data/EngineDataTypes.h"
#include "engine/data/ObjectLoader.h"
#include "engine/data/TypeRegistry.h"
#include "engine/net/WebRequestEngine.h"

namespace Engine::Testing {

TestWorld::TestWorld() {
    RegisterEngineDataTypes(TypeRegistry::Instance());
    Random::InitState(12345);
    Screen::SetSize(1920, 1080);
    Screen::ResetOrientationForTesting();
}

TestWorld::~TestWorld() = default;

void TestWorld::StepSeconds(float seconds, float deltaTime) {
    // The microsecond of slack absorbs rounding: sixty steps of 1/60 may sum to just under 1, and
    // a 61st frame would then run.
    const double end = _world.loop().time().unscaledTime + seconds - 1e-6;
    while (_world.loop().time().unscaledTime < end) Step(deltaTime);
}

bool TestWorld::StepWhile(const std::function<bool()>& pending, std::chrono::milliseconds wallLimit) {
    const auto deadline = std::chrono::steady_clock::now() + wallLimit;
    // The condition is asked before the deadline, so one that ended in the last frame still counts
    // as success.
    while (pending()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        Step();
        Net::WebRequestEngine::Current().WaitForActivity(20);
    }
    return true;
}

std::vector<GameObject*> TestWorld::LoadObjects(const std::string& json, const std::string& source) {
    ObjectLoader::Options options;
    options.source = source;
    return ObjectLoader::Load(Json::parse(json), options);
}

}  // namespace Engine::Testing
