/*
 * Plays states whose behaviours set animator parameters and checks the values they leave behind.
 * Most tests use the dog's controller, while the last one registers a small controller of its own
 * for fixed values and edge cases. Play enters a state at once and runs its behaviours, so
 * parameters are read without stepping the world. The random setters are checked over many
 * entries, by rules that hold for each draw or by shares with a wide margin.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimatorController.h"
#include "engine/data/Assets.h"
#include <nlohmann/json.hpp>
#include "framework/signals/Bus.h"
#include "game/common/animators/Detail/HeroFixture.h"
#include "game/common/channels/WatchingEyesChannel.h"

namespace Curova::AnimatorBehaviours {
namespace {

using Quen::SimpleIoC::Modules::Signals::Bus;

class ParameterSetters : public Testing::HeroFixture {
protected:
    // Enters `state` on `layer` `count` times (leaving it for Idle in between) and gives the
    // integer parameter after each entry.
    std::vector<int> Entries(const std::string& state, int layer, const std::string& parameter, int count) {
        std::vector<int> values;
        for (int i = 0; i < count; ++i) {
            animator->Play(state, layer);
            values.push_back(animator->GetInteger(parameter));
            // Leaving the state makes the next Play a new entry, so the enter behaviours run
            // again.
            animator->Play("Idle", layer);
        }
        return values;
    }
};

TEST_F(ParameterSetters, RepeatLimitOfTwoNeverShowsAValueThreeTimesInARow) {
    LoadHero("dog", "Dog", "HeroAnimator");
    const std::vector<int> values = Entries("Addition", 2, "AdditionVariant", 10000);  // three values, M = 2
    int pairs = 0;
    // Starts at the third value, because each check looks back at two earlier ones.
    for (std::size_t i = 2; i < values.size(); ++i) {
        ASSERT_FALSE(values[i] == values[i - 1] && values[i] == values[i - 2]) << "at " << i;
        if (values[i] == values[i - 1]) ++pairs;
    }
    // About a quarter of the entries should repeat: a fresh value repeats with chance 1/3, and a
    // repeated one is always followed by a change, which gives 1/4 in the long run. That is near
    // 2500 of 10000, so 1000 leaves a wide margin.
    EXPECT_GT(pairs, 1000);  // twice in a row is allowed
    for (int value : values) ASSERT_TRUE(value >= 0 && value < 3) << value;
}

TEST_F(ParameterSetters, UniqueRandomIntegerNeverRepeats) {
    LoadHero("dog", "Dog", "HeroAnimator");
    const std::vector<int> values = Entries("Look", 2, "LookVariant", 1000);  // two values, unique
    // With only two values this means strict alternation, such as 0, 1, 0, 1.
    for (std::size_t i = 1; i < values.size(); ++i) ASSERT_NE(values[i], values[i - 1]) << "at " << i;
}

TEST_F(ParameterSetters, WeightedJoyFollowsItsChances) {
    LoadHero("dog", "Dog", "HeroAnimator");
    int cheers = 0;
    for (int value : Entries("Happy", 2, "HappyVariant", 5000)) cheers += value == 0 ? 1 : 0;
    // The share of value 0 over 5000 draws has a standard deviation of about 0.006, so a tolerance
    // of 0.03 is nearly five of them and chance failures are very rare.
    EXPECT_NEAR(cheers / 5000.0, 0.75, 0.03);
}

TEST_F(ParameterSetters, OnExitSettersStaySilentOnEntry) {
    LoadHero("dog", "Dog", "HeroAnimator");
    // Set by hand so that the reset on exit has something to clear; GetBool reads triggers as
    // well.
    animator->SetTrigger("Complains");
    animator->Play("Cheer", 2);  // its trigger reset runs on exit only
    EXPECT_TRUE(animator->GetBool("Complains"));
    animator->Play("Idle", 2);
    EXPECT_FALSE(animator->GetBool("Complains"));
    animator->Play("Happy", 2);  // an OnEnter setter of the same kind of state runs at once
    EXPECT_FALSE(animator->GetBool("IsSick"));
}

TEST_F(ParameterSetters, LookingForbidsWatchingUntilItEnds) {
    LoadHero("dog", "Dog", "HeroAnimator");
    std::vector<bool> heard;
    using Channel = WatchingEyes::Signals::WatchingEyesChannel;
    auto& signal = Bus::GetChannel<Channel>().GetSignal<Channel::OnPermittedWatchSignal>();
    // The listener is kept in a variable because the same one must be passed to RemoveListener. It
    // holds a reference to the local heard, so it has to be removed before the test ends.
    const auto listener = Channel::OnPermittedWatchSignal::ListenerType::Of([&heard](bool permitted) { heard.push_back(permitted); });
    signal.AddListener(listener);
    animator->Play("LookAround", 2);
    animator->Play("Idle", 2);
    signal.RemoveListener(listener);
    // Entering the state sends false and leaving it sends true, once each and in that order.
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

// Setters of fixed values, and the random setters with one value only or none.
constexpr const char* kSetters = R"({
  "parameters": [{"name": "Flag", "type": "Bool"}, {"name": "Count", "type": "Int", "default": 5},
                 {"name": "Level", "type": "Float"}, {"name": "Go", "type": "Trigger"}, {"name": "Other", "type": "Int", "default": 7}],
  "layers": [{"name": "Base", "states": [
    {"name": "Idle"},
    {"name": "Fixed", "behaviours": [
      {"$type": "Curova.AnimatorBehaviours.AnimatorComponents.ParameterSetters.BoolParametersSetter",
       "_parameters": [{"_name": "Flag", "_value": true}]},
      {"$type": "Curova.AnimatorBehaviours.AnimatorComponents.ParameterSetters.IntParametersSetter",
       "_parameters": [{"_name": "Count", "_value": 1}, {"_name": "Count", "_value": 2}]},
      {"$type": "Curova.AnimatorBehaviours.AnimatorComponents.ParameterSetters.FloatParametersSetter",
       "_parameters": [{"_name": "Level", "_value": 0.5}]},
      {"$type": "Curova.AnimatorBehaviours.AnimatorComponents.ParameterSetters.TriggerParametersSetter",
       "_parameters": [{"_name": "Go", "_value": true}]}]},
    {"name": "Single", "behaviours": [
      {"$type": "Curova.AnimatorBehaviours.AnimatorComponents.ParameterSetters.RandomIntParameterSetter",
       "_parameter": {"_name": "Count", "_value": 1}},
      {"$type": "Curova.AnimatorBehaviours.AnimatorComponents.ParameterSetters.NonRepeatableIntParameterSetter",
       "_maxRepeatCount": 0, "_parameter": {"_name": "Other", "_value": 0}}]},
    {"name": "NoChoice", "behaviours": [
      {"$type": "Curova.AnimatorBehaviours.AnimatorComponents.ParameterSetters.RandomChanceFloatParameterSetter",
       "_randomChanceFloatParameter": {"_name": "Level", "_values": []}}]}
  ]}]
})";

TEST_F(ParameterSetters, FixedValuesOneValueOnlyAndNoValues) {
    // The controller must be registered under this path before LoadHero asks for "Setters".
    Engine::Assets::Current().Adopt(Engine::Animation::AnimatorController::Read(Engine::Json::parse(kSetters), "animators/Setters.json"),
                                    "animators/Setters.json");
    LoadHero("dog", "Setters", "HeroAnimator");
    animator->Play("Fixed", 0);
    EXPECT_TRUE(animator->GetBool("Flag"));
    // The state lists "Count" twice, first with 1 and then with 2, and the later write wins.
    EXPECT_EQ(animator->GetInteger("Count"), 2);  // in array order
    EXPECT_FLOAT_EQ(animator->GetFloat("Level"), 0.5f);
    // The controller has no transitions that could use up the trigger, so it stays set.
    EXPECT_TRUE(animator->GetBool("Go"));

    for (int i = 0; i < 3; ++i) {  // the only value, again and again, though a new one is asked for
        animator->Play("Single", 0);
        // "Count" was 2 from the state before and "Other" starts at 7, so reading 0 proves that
        // both setters wrote. Their counts of 1 and 0 both fall below two.
        EXPECT_EQ(animator->GetInteger("Count"), 0);
        EXPECT_EQ(animator->GetInteger("Other"), 0);
        animator->Play("Idle", 0);
    }
    animator->Play("NoChoice", 0);
    // Still the value set by "Fixed": an empty list gives no pick, so nothing is written.
    EXPECT_FLOAT_EQ(animator->GetFloat("Level"), 0.5f);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "[ArrayExtension] SelectItemByChance: no items"), 1) << log.Dump();
}

}  // namespace
}  // namespace Curova::AnimatorBehaviours
