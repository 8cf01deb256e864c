/*
 * Plays the star burst prefab from the game's own content in a stepped world and follows one burst
 * from dispatch to fade-out. The fixture's constructor registers the types, instantiates the
 * prefab and steps once, so the test starts with the burst's components in place.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/backends/sdl/SdlPlatform.h"
#include "engine/core/GameObject.h"
#include "engine/data/Assets.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "engine/data/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/testing/LogCapture.h"
#include "game/common/channels/ChannelsTypes.h"
#include "game/common/particles/CircleShapeParticleContainer.h"
#include "game/common/particles/ParticlePooler.h"
#include "game/common/particles/ParticlesTypes.h"
#include "gameplay/GameplayTypes.h"
#include "gameplay/testing/SceneFixture.h"

namespace Curova::Particles {
namespace {

// Listed as the first base so that it is built before SceneFixture: the content root is read
// before that fixture's constructor can change it.
struct PlatformFirst {
    Engine::SdlPlatform platform;
    std::filesystem::path gameContent = Engine::Assets::ContentRoot();
};

// The game's star burst prefab with its particle asset from the game's catalogue.
class StarBurstTest : public PlatformFirst, public Gameplay::Testing::SceneFixture {
protected:
    StarBurstTest() {
        Engine::Assets::SetContentRoot(gameContent);
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
        // The types have to be registered before the prefab is instantiated, which looks them up
        // by name.
        Gameplay::RegisterGameplayTypes(registry);
        Channels::RegisterChannelsTypes(registry);
        RegisterParticlesTypes(registry);
        Engine::Instantiate(*Engine::Assets::Current().Load<Engine::Prefab>("prefabs/particles/StarBurst.prefab.json"));
        _world.Step();
    }
    ~StarBurstTest() override { Engine::Assets::SetContentRoot({}); }

    Engine::Testing::LogCapture _log;
};

TEST_F(StarBurstTest, ABurstPlaysStarsAtTheOriginForASecond) {
    Engine::GameObject* burst = Engine::GameObject::Find("StarBurst");
    burst->GetComponent<CircleShapeParticleContainer>()->Dispatch();
    _world.StepFrames(3);
    const auto& pool = burst->GetComponent<ParticlePooler>()->Pool();
    ASSERT_EQ(pool.size(), 1u) << _log.Dump();
    Engine::Particles::ParticleSystem& stars = *pool[0];
    EXPECT_TRUE(stars.isPlaying());
    EXPECT_EQ(stars.transform().parent(), &burst->transform());
    _world.StepSeconds(0.5f);
    EXPECT_GT(stars.particleCount(), 15);
    // About two seconds have passed since the dispatch after this step, 0.5 + 1.5 plus three
    // frames, so both the emission and the fade are over.
    _world.StepSeconds(1.5f);
    EXPECT_FALSE(stars.isPlaying()) << "a second of emission, then the stars fade out";
    EXPECT_EQ(_log.failureCount(), 0) << _log.Dump();
}

}  // namespace
}  // namespace Curova::Particles
