/*
 * Runs bursts through the real chain in a small test scene: container, signal channel, player,
 * pooler and handler. The fixture registers the types and writes the prefabs and assets, and
 * LoadBursts builds the scene around one chosen asset. The tests then step the world and look at
 * the pool, the settings of the pooled systems, the log and the recorded events. Frames matter
 * here: making a new system takes some, while reusing an idle one takes none.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/testing/LogCapture.h"
#include "game/common/channels/ChannelsTypes.h"
#include "game/common/particles/CircleShapeParticleContainer.h"
#include "game/common/particles/CircleShapeParticleData.h"
#include "game/common/particles/ParticlePooler.h"
#include "game/common/particles/ParticleSystemPlayer.h"
#include "game/common/particles/ParticlesTypes.h"
#include "gameplay/GameplayTypes.h"
#include "gameplay/testing/IsNear.h"
#include "gameplay/testing/SceneFixture.h"

namespace Curova::Particles {
namespace {

using Engine::GameObject;
using Engine::Particles::ParticleSystem;
using Engine::Vector3;
using Gameplay::Testing::IsNear;

// Star bursts from the addressable "Stars" (a one-shot circle emitter whose particles live
// 0.5 s); "Plain" has no particle system and "Gone" no file.
class ParticlesTest : public Gameplay::Testing::SceneFixture {
protected:
    // Types are registered before any scene or asset that names them is loaded.
    ParticlesTest() {
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
        Gameplay::RegisterGameplayTypes(registry);
        Channels::RegisterChannelsTypes(registry);
        RegisterParticlesTypes(registry);
        // "Gone" is listed as an address, but its prefab is not written below, so instantiating it
        // fails.
        _content.Write("build.json", R"({"firstScene": "Test", "addressables": {
            "Stars": "prefabs/Stars.prefab.json", "Plain": "prefabs/Plain.prefab.json", "Gone": "prefabs/Gone.prefab.json"}})");
        // Duration 3, rate 5 and radius 1 differ from the burst data's defaults of 1, 50 and 2, so
        // a test can tell whether Configure has overwritten them.
        _content.Write("prefabs/Stars.prefab.json", R"({"objects": [{"id": "stars", "name": "Stars", "components": [
            {"type": "Engine.Particles.ParticleSystem", "_main": {"duration": 3, "loop": false, "startLifetime": 0.5,
              "playOnAwake": false}, "_emission": {"rateOverTime": 5}, "_shape": {"shapeType": "Circle", "radius": 1}},
            {"type": "Curova.Particles.CircleShapeParticleHandler"}]}]})");
        _content.Write("prefabs/Plain.prefab.json", R"({"objects": [{"name": "Plain"}]})");
        // One spawner asset per address, named after it, so LoadBursts can switch the prefab by
        // name alone.
        for (const char* key : {"Stars", "Plain", "Gone"}) {
            _content.Write(std::string(key) + ".asset.json",
                           R"({"$type": "CoreFramework.SpawnerModule.Datas.AddressableSpawnerData", "_objects": [")" + std::string(key) + R"("]})");
        }
        // Names no fields, so the burst uses the defaults of CircleShapeParticleData.
        _content.Write("default.asset.json", R"({"$type": "Curova.Particles.Data.CircleShapeParticleData"})");
        _content.Write("shaped.asset.json", R"({"$type": "Curova.Particles.Data.CircleShapeParticleData", "Position": [2, 1],
            "TransformScale": [2, 3], "Radius": 0.5, "Scale": [1, 2], "ZRotation": 30, "Emission": 10, "Duration": 0.5})");
    }

    // "Bursts" carries pooler, player and container together, so one Dispatch passes through the
    // whole chain. "Local" stands outside the pool: its handler is given no _particle and must
    // find the system on its own object, and its stop event goes to the recorder.
    void LoadBursts(const std::string& asset) {
        Load(R"({"objects": [)" + RecorderObject("stopped") + R"(,
            {"id": "bursts", "name": "Bursts", "components": [
              {"type": "Curova.Particles.ParticlePooler", "_particleData": ")" + asset + R"(.asset.json"},
              {"type": "Curova.Particles.ParticleSystemPlayer", "_particlePooler": "#bursts"},
              {"type": "Curova.Particles.CircleShapeParticleContainer", "_circleData": "default.asset.json"}]},
            {"id": "local", "name": "Local", "components": [
              {"type": "Engine.Particles.ParticleSystem", "_main": {"duration": 0.2, "loop": false, "startLifetime": 0.2,
                "playOnAwake": false}},
              {"type": "Curova.Particles.CircleShapeParticleHandler",
               "_onParticleStopped": [{"target": "#stopped/Tests.Framework.Recorder", "method": "Note"}]}]}]})");
        _world.Step();
    }
    static ParticlePooler& Pooler() { return *GameObject::Find("Bursts")->GetComponent<ParticlePooler>(); }
    static void Burst() { GameObject::Find("Bursts")->GetComponent<CircleShapeParticleContainer>()->Dispatch(); }
    // One flag per pool entry, in pool order; an entry whose system is destroyed reads false.
    static std::vector<bool> Playing() {
        std::vector<bool> playing;
        for (const auto& system : Pooler().Pool()) playing.push_back(system && system->isPlaying());
        return playing;
    }

    Engine::Testing::LogCapture _log;
};

TEST_F(ParticlesTest, BurstsWhileOthersPlayMakeNewSystemsAndAFinishedOneIsReused) {
    LoadBursts("Stars");
    Burst();
    // Instantiation is asynchronous, so the pool is still empty right after the first burst; three
    // frames let it finish.
    _world.StepFrames(3);
    EXPECT_EQ(Playing(), (std::vector<bool>{true}));
    EXPECT_EQ(Pooler().Pool()[0]->transform().parent(), &Pooler().transform()) << "placed under the pooler";

    // The first system is still playing and neither of these two bursts has a system yet, so each
    // makes its own and the pool grows from one to three.
    Burst();
    Burst();
    _world.StepFrames(3);
    EXPECT_EQ(Playing(), (std::vector<bool>{true, true, true}));

    // Two seconds outlast the 1 s of emission plus 0.5 s of particle life, so the three systems
    // are idle again.
    _world.StepSeconds(2);
    EXPECT_EQ(Playing(), (std::vector<bool>{false, false, false})) << "1 s of emission, then 0.5 s of life";
    Burst();
    // No frame is stepped between the burst and this check: an idle system is handed out, shaped
    // and started inside the Dispatch call.
    EXPECT_EQ(Playing(), (std::vector<bool>{true, false, false})) << "the first free system, at once";
    EXPECT_EQ(_log.failureCount(), 0) << _log.Dump();
}

TEST_F(ParticlesTest, TheBurstDataShapesTheSystem) {
    LoadBursts("Stars");
    Burst();
    _world.StepFrames(3);
    ParticleSystem& system = *Pooler().Pool()[0];
    EXPECT_THAT(system.transform().position(), IsNear(Vector3{0, 0, 0})) << "the default burst plays at the origin";
    // The prefab says 1; the 2 comes from the burst data, as do the rate and duration below.
    EXPECT_FLOAT_EQ(system.shape().radius, 2);
    EXPECT_FLOAT_EQ(system.emission().rateOverTime, 50);
    EXPECT_FLOAT_EQ(system.main().duration, 1);
    // About 0.45 s have passed with the earlier frames, which makes 50 x 0.45 = 22.5 particles.
    // That is still under the 0.5 s lifetime, so none has died yet and the count is what was
    // emitted.
    _world.StepSeconds(0.4f);
    EXPECT_NEAR(system.particleCount(), 22, 3) << "50 per second over about 0.45 s";

    // Lets the first burst end, so that the next one reuses the same system and the reference
    // taken above still names the right one.
    _world.StepSeconds(2);
    // Sends other data than the container's own, and the checks follow without a step because the
    // reuse is immediate.
    GameObject::Find("Bursts")->GetComponent<CircleShapeParticleContainer>()->ConfigureSignalDispatcher(
        Engine::Assets::Current().Load<Data::CircleShapeParticleData>("shaped.asset.json"));
    EXPECT_THAT(system.transform().position(), IsNear(Vector3{2, 1, 0}));
    EXPECT_THAT(system.transform().localScale(), IsNear(Vector3{2, 3, 0})) << "z scale 0";
    EXPECT_FLOAT_EQ(system.shape().radius, 0.5f);
    EXPECT_THAT(system.shape().scale, IsNear(Vector3{1, 2, 0}));
    EXPECT_THAT(system.shape().rotation, IsNear(Vector3{0, 0, 30}));
    EXPECT_FLOAT_EQ(system.emission().rateOverTime, 10);
    EXPECT_FLOAT_EQ(system.main().duration, 0.5f);
    EXPECT_TRUE(system.isPlaying());
}

TEST_F(ParticlesTest, AFailedInstantiationPlaysNothingAndPoolsNothing) {
    // The two assets fail at different points: "Gone" while instantiating, "Plain" afterwards,
    // when its instance turns out to have no particle system.
    for (const char* asset : {"Gone", "Plain"}) {
        SCOPED_TRACE(asset);
        // Drops the first round's messages, so the failure found below belongs to this round.
        _log.Clear();
        LoadBursts(asset);
        Burst();
        _world.StepFrames(3);
        EXPECT_TRUE(Pooler().Pool().empty());
        // The player does not await its task, so the log is where the pool's error shows.
        EXPECT_TRUE(_log.Contains("[Async] Unobserved task failure")) << _log.Dump();
        // Removes this round's "Bursts" object, so that the lookup by name finds the one of the
        // next scene.
        Engine::World::Current().UnloadScene(Engine::World::Current().activeScene());
    }
    EXPECT_EQ(GameObject::Find("Plain"), nullptr) << "the instance without a particle system was released";
}

TEST_F(ParticlesTest, ReturnPoolsOnceAndDisposeDestroysThePooledSystems) {
    LoadBursts("Stars");
    Burst();
    _world.StepFrames(3);
    ParticleSystem* made = Pooler().Pool()[0].Get();
    // Get has pooled this system already, so returning it must not add a second entry.
    Pooler().Return(made);
    EXPECT_EQ(Pooler().Pool().size(), 1u);
    auto* local = GameObject::Find("Local")->GetComponent<ParticleSystem>();
    // This system comes from the scene and not from the pooler; Return takes it in all the same.
    Pooler().Return(local);
    EXPECT_EQ(Pooler().Pool().size(), 2u);

    Pooler().Dispose();
    EXPECT_TRUE(Pooler().Pool().empty());
    // Destruction is requested, not carried out on the spot, so the objects can still be asked
    // about it as long as no frame has been stepped.
    EXPECT_TRUE(made->gameObject().IsDestroyRequested());
    EXPECT_TRUE(local->gameObject().IsDestroyRequested());
}

TEST_F(ParticlesTest, TheHandlerReportsWhenItsSystemStops) {
    LoadBursts("Stars");
    GameObject::Find("Local")->GetComponent<ParticleSystem>()->Play();
    // Emission of 0.2 s plus a particle life of 0.2 s ends well within this second. The exact
    // comparison below also shows that the stop is reported once.
    _world.StepSeconds(1);
    EXPECT_EQ(Notes(), (std::vector<std::string>{"stopped"}));
}

}  // namespace
}  // namespace Curova::Particles
