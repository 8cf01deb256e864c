/*
 * Loads an animator and a mediator on one object, calls the mediator as animation events would,
 * and reads the parameters back from the animator by name. Reading by name also checks that the
 * hashed ids lead to the parameters named in content.
 */
#include "utils/android/AnimatorEventsMediator.h"

#include <gtest/gtest.h>

#include "engine/anim/AnimationTypes.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/testing/TestWorld.h"
#include "utils/android/AndroidTypes.h"

namespace Utils {
namespace {

TEST(AnimatorEventsMediator, SetsTheAnimatorsParametersFromEvents) {
    Engine::Testing::TestWorld world;
    Engine::Animation::RegisterAnimationTypes(Engine::TypeRegistry::Instance());
    AndroidPermissions::RegisterAndroidTypes(Engine::TypeRegistry::Instance());
    // The controller is built from JSON and adopted under the same path that `_controller` names,
    // before the objects are loaded, so the reference finds it without a file.
    Engine::Assets::Current().Adopt(Engine::Animation::AnimatorController::Read(Engine::Json::parse(R"({
        "parameters": [{"name": "Jump", "type": "Trigger"}, {"name": "IsSick", "type": "Bool"},
                       {"name": "Level", "type": "Int"}, {"name": "Speed", "type": "Float"}],
        "layers": [{"name": "Base", "defaultState": "Idle", "states": [{"name": "Idle"}]}]})"),
                                                                                "animators/Hero.json"),
                                    "animators/Hero.json");
    // "#hero" is the object's own id, so the mediator drives the animator beside it.
    world.LoadObjects(R"({"objects": [{"id": "hero", "name": "Hero", "components": [
        {"type": "Engine.Animation.Animator", "_controller": "animators/Hero.json"},
        {"type": "Utils.AnimatorEventsMediator", "_animator": "#hero", "_integerParameterName": "Level",
         "_floatParameterName": "Speed"}]}]})");
    auto* hero = Engine::GameObject::Find("Hero");
    auto* animator = hero->GetComponent<Engine::Animation::Animator>();
    auto* mediator = hero->GetComponent<AnimatorEventsMediator>();
    // No frame is stepped first: the Level and Speed checks rely on Awake having hashed the names
    // while the objects were loaded.
    mediator->SetBool("IsSick");
    mediator->SetInteger(4);
    mediator->SetFloat(3);
    EXPECT_TRUE(animator->GetBool("IsSick"));
    EXPECT_EQ(animator->GetInteger("Level"), 4);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 3.f);
}

}  // namespace
}  // namespace Utils
