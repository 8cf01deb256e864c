#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonTypes.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"
#include "game/common/animators/AnimatorsTypes.h"
#include "game/common/channels/ChannelsTypes.h"
#include "game/common/skins/SkinsTypes.h"

namespace Curova::AnimatorBehaviours::Testing {

// A patient of the content (its skeleton, with blank pictures, and its controller) with a layer switcher and a hero
// animator of the given type, the animator stepped once.
class HeroFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
        Engine::Skeletal::RegisterSkeletonTypes(registry);
        Channels::RegisterChannelsTypes(registry);
        SkeletonModule::RegisterSkinsTypes(registry);
        RegisterAnimatorsTypes(registry);
        // The patients' part pictures as blank sprites: these tests need their skeletons only.
        Engine::Assets::RegisterLoader(typeid(Engine::Sprite), [](const std::string&, const std::filesystem::path&) {
            return std::unique_ptr<Engine::Object>(Engine::Sprite::Create(std::make_unique<Engine::Texture2D>(2, 2)));
        });
    }

    // `heroFields` are more fields of the hero animator and `components` more components of the
    // hero, each with a leading comma.
    Engine::GameObject* LoadHero(const std::string& skeleton, const std::string& controller, const std::string& heroType,
                                 const std::string& heroFields = "", const std::string& components = "") {
        const auto roots = world.LoadObjects(R"({"objects": [{"id": "hero", "name": "Hero", "components": [
            {"type": "Engine.Skeletal.SkeletonAnimation", "_skeletonData": "skeletons/)" + skeleton + R"(.json"},
            {"type": "Engine.Animation.Animator", "_controller": "animators/)" + controller + R"(.json"},
            {"type": "Curova.AnimatorBehaviours.AnimatorLayerSwitcher", "_animatorController": "#hero/Engine.Animation.Animator"},
            {"type": "Curova.AnimatorBehaviours.)" + heroType + R"(", "_animatorController": "#hero/Engine.Animation.Animator",
             "_layerSwitcher": "#hero/Curova.AnimatorBehaviours.AnimatorLayerSwitcher")" + heroFields + "}" + components + "]}]}");
        hero = roots.at(0);
        animator = hero->GetComponent<Engine::Animation::Animator>();
        skeletonAnimation = hero->GetComponent<Engine::Skeletal::SkeletonAnimation>();
        world.Step();
        return hero;
    }

    std::string State(int layer) { return animator->GetCurrentAnimatorStateInfo(layer).name; }
    float Weight(const std::string& layer) { return animator->GetLayerWeight(animator->GetLayerIndex(layer)); }

    Engine::Testing::TestWorld world;
    Engine::Testing::LogCapture log;
    Engine::GameObject* hero = nullptr;
    Engine::Animation::Animator* animator = nullptr;
    Engine::Skeletal::SkeletonAnimation* skeletonAnimation = nullptr;
};

}  // namespace Curova::AnimatorBehaviours::Testing
