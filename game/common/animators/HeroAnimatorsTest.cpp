/*
 * Loads hero prefabs through the fixture and checks how the animator components move layer
 * weights, states and skeleton motions. A test calls LoadHero first, then fetches the component
 * under test from hero and acts on it. Layer weights and directly played states are read straight
 * after the call, while triggers need a world step before their transition shows. The log counts
 * at the end of several tests catch errors that the expectations would miss.
 */
#include <gtest/gtest.h>

#include "engine/skeleton/Skin.h"
#include "framework/signals/Bus.h"
#include "game/common/animators/AnimatorStateSetter.h"
#include "game/common/animators/Detail/HeroFixture.h"
#include "game/common/animators/FoxAnimator.h"
#include "game/common/animators/MenuHeroAnimator.h"
#include "game/common/animators/TigerAnimator.h"
#include "game/common/channels/DragAndDropChannel.h"
#include "game/common/channels/HeroFoxChannel.h"

namespace Curova::AnimatorBehaviours {
namespace {

using Quen::SimpleIoC::Modules::Signals::Bus;

class HeroAnimators : public Testing::HeroFixture {};

TEST_F(HeroAnimators, EveryPatientsControllerOffersTheHeroNames) {
    const char* patients[][2] = {{"dog", "Dog"}, {"rabbit", "Rabbit"}, {"fox", "Fox"},    {"cat", "Cat"},
                                 {"elephant", "Elephant"}, {"panda", "Panda"}, {"tiger", "Tiger"}};
    for (const auto& [skeleton, controller] : patients) {
        // Names the controller in a failure message, as the same expectations run for seven
        // patients.
        SCOPED_TRACE(controller);
        LoadHero(skeleton, controller, "HeroAnimator");
        EXPECT_EQ(animator->GetLayerIndex("Menu"), 1);
        // Ties the layer order in the controllers to the constant in code, so moving the layer in
        // one patient's data fails here.
        EXPECT_EQ(animator->GetLayerIndex("Cabinet"), AnimatorStateSetter::StateLayer);
        EXPECT_EQ(skeletonAnimation->animationName(), "idle");
        auto* heroAnimator = hero->GetComponent<HeroAnimator>();
        heroAnimator->SetIsSick(true);
        heroAnimator->PlayComplains();
        world.Step();
        world.Step();  // the complaint picks one of its two motions
        // A search from the end limited to position 0 can match only at the start, so the result
        // is 0 for a name that begins with "complain" and npos for others. Either motion passes.
        EXPECT_EQ(skeletonAnimation->animationName().rfind("complain", 0), 0u) << skeletonAnimation->animationName();
        // Gives the complaint time to play before the next trigger, so that a single step is
        // enough to reach the happy motion.
        world.StepSeconds(1.5f);
        heroAnimator->PlayHappy();
        world.Step();
        EXPECT_EQ(skeletonAnimation->animationName(), "happy");
        // These two calls have no expectation of their own; they count only through the log checks
        // after the loop.
        heroAnimator->PlayLooksAtObject();
        heroAnimator->PlayAddition();
        heroAnimator->SwitchLayerToCabinet();
        // No step comes between the switch and this read, so the weights must change at once and
        // not blend over time.
        EXPECT_EQ(Weight("Menu"), 0.f);
        EXPECT_EQ(Weight("Cabinet"), 1.f);
        EXPECT_EQ(skeletonAnimation->animationName(), "idle");  // the cabinet layer's state takes over
        heroAnimator->SwitchLayerToMenu();
        EXPECT_EQ(Weight("Menu"), 1.f);
        EXPECT_EQ(Weight("Cabinet"), 0.f);
    }
    // The log gathers messages from all seven passes. The trace scope has ended by now, so the
    // dump has to tell which patient was at fault.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0) << log.Dump();
    EXPECT_EQ(log.failureCount(), 0) << log.Dump();
}

TEST_F(HeroAnimators, FoxClosesItsMouthWhenAToolIsBackInTheTray) {
    LoadHero("fox", "Fox", "FoxAnimator");
    auto* fox = hero->GetComponent<FoxAnimator>();
    fox->PlayOpenMouth();
    // The weight rises inside the call itself, while the state needs time to get from "Opening" to
    // "Open".
    EXPECT_EQ(Weight("Mouth"), 1.f);
    world.StepSeconds(0.5f);
    EXPECT_EQ(State(3), "Open");
    EXPECT_TRUE(animator->GetBool("IsOpenMouth"));

    // The fox is reached only through the shared bus, as the game would reach it; the test calls
    // no method to close the mouth.
    Bus::GetChannel<DragAndDrop::DragAndDropChannel>().GetSignal<DragAndDrop::DragAndDropChannel::ReturnedToTray>().Dispatch();
    world.Step();
    EXPECT_EQ(State(3), "Closing");
    world.StepSeconds(0.5f);  // the closed state reports, and the mouth layer goes off
    EXPECT_EQ(State(3), "Closed");
    EXPECT_FALSE(animator->GetBool("IsOpenMouth"));
    EXPECT_EQ(Weight("Mouth"), 0.f);

    fox->PlayOpenMouth();  // the close trigger from before is reset first
    world.Step();
    EXPECT_EQ(State(3), "Opening");
    using FoxChannel = AnimatorModule::Heroes::Fox::HeroFoxChannel;
    // The signal alone must switch the layer off. The state was still "Opening" a line earlier and
    // no step follows, so the closed state cannot have caused it.
    Bus::GetChannel<FoxChannel>().GetSignal<FoxChannel::ClosedMouthSignal>().Dispatch();
    EXPECT_EQ(Weight("Mouth"), 0.f);

    hero->SetActive(false);  // an inactive fox hears nothing
    Bus::GetChannel<DragAndDrop::DragAndDropChannel>().GetSignal<DragAndDrop::DragAndDropChannel::ReturnedToTray>().Dispatch();
    EXPECT_EQ(Weight("Mouth"), 0.f);
    EXPECT_EQ(log.failureCount(), 0) << log.Dump();
}

TEST_F(HeroAnimators, TigersPawsTakeOverFromTheLayerNamedCabinet) {
    // The extra text begins with a comma because it continues the component's JSON fields. It
    // makes the field differ from "Cabinet", so the test can tell which of the two names is used.
    LoadHero("tiger", "Tiger", "TigerAnimator", R"(, "_cabinetLayerName": "Menu")");
    auto* tiger = hero->GetComponent<TigerAnimator>();
    ASSERT_EQ(Weight("Menu"), 1.f);
    tiger->EnablePawsLayer(true);  // "Cabinet" goes off, not the layer the field names
    EXPECT_EQ(Weight("Paws"), 1.f);
    EXPECT_EQ(Weight("Cabinet"), 0.f);
    // If the field were used, "Menu" would drop to 0 here.
    EXPECT_EQ(Weight("Menu"), 1.f);
    tiger->PlayPawsHappy();
    world.Step();
    EXPECT_EQ(State(3), "PawsHappy");
    EXPECT_EQ(skeletonAnimation->animationName(), "happy");
    tiger->EnablePawsLayer(false);
    EXPECT_EQ(Weight("Paws"), 0.f);
    // Switching the paws off sets "Cabinet" to 1 outright; it does not restore an earlier weight.
    EXPECT_EQ(Weight("Cabinet"), 1.f);
    EXPECT_EQ(Weight("Menu"), 1.f);
}

TEST_F(HeroAnimators, StateSetterPlaysOnTheThirdLayer) {
    // The empty argument adds no fields to the animator, and the last one adds a second component
    // to the same object.
    LoadHero("cat", "Cat", "CatAnimator", "",
             R"(, {"type": "Curova.AnimatorBehaviours.AnimatorStateSetter", "_animator": "#hero", "_stateName": "ShuttingEyes"})");
    auto* setter = hero->GetComponent<AnimatorStateSetter>();
    setter->SetPreparedState();
    EXPECT_EQ(State(2), "ShuttingEyes");
    // The menu layer must stay where it was, as the setter plays on its own layer only.
    EXPECT_EQ(State(1), "Idle");
    setter->SetState("Ouch");
    EXPECT_EQ(State(2), "Ouch");
}

TEST_F(HeroAnimators, MenuHeroWearsItsCombinedSickSkinUntilCured) {
    LoadHero("dog", "Dog", "MenuHeroAnimator",
             R"(, "_skinSetter": "#hero/Curova.SkeletonModule.SkeletonSkinSetter",
                 "_skinCombiner": "#hero/Curova.SkeletonModule.SkeletonSkinCombiner",
                 "_sickSkin": ["default", "red_nose", "bandage"], "_happySkin": "default")",
             R"(, {"type": "Curova.SkeletonModule.SkeletonSkinSetter", "_skeletonAnimation": "#hero"},
                 {"type": "Curova.SkeletonModule.SkeletonSkinCombiner", "_skeletonAnimation": "#hero"})");
    auto* menuHero = hero->GetComponent<MenuHeroAnimator>();
    // The test never asks for the skin to be built, so a non-null pointer shows that Awake ran
    // during loading.
    ASSERT_NE(menuHero->sickCombinedSkin(), nullptr);
    // The JSON leaves the name out, so this is the default value of the field.
    EXPECT_EQ(menuHero->sickCombinedSkin()->name(), "SickSkin");
    // A slot without an attachment draws nothing. The slot itself must exist, since the result of
    // FindSlot is used unchecked.
    auto shows = [this](const char* slot) { return skeletonAnimation->skeleton()->FindSlot(slot)->attachment != nullptr; };
    // Waking only builds the sick skin; it does not put it on.
    EXPECT_FALSE(shows("sick_nose"));
    menuHero->SetActiveSickSkin(true);
    EXPECT_TRUE(shows("sick_nose"));
    EXPECT_TRUE(shows("sick_bandage"));
    // "default" is part of the combination, so the sick look adds to the hero without losing this
    // part.
    EXPECT_TRUE(shows("head_back"));
    menuHero->SetActiveSickSkin(false);
    // Going back must also empty the slots that only the sick skin filled.
    EXPECT_FALSE(shows("sick_nose"));
    EXPECT_FALSE(shows("sick_bandage"));
    EXPECT_TRUE(shows("head_back"));
    EXPECT_EQ(log.failureCount(), 0) << log.Dump();
}

}  // namespace
}  // namespace Curova::AnimatorBehaviours
