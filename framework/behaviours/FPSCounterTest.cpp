/*
 * Drives the frame-rate counter with hand-made frame times and checks what it measures and when it
 * stops. The scene puts a counter and a visualizer on one object, with the visualizer's events all
 * going to a single recorder. Tests step through windows of exactly 2 s, so the frame count alone
 * decides the rate. Results are read as the visualizer's texts or straight from the counter.
 */
#include "framework/behaviours/FPSCounter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/testing/TestWorld.h"
#include "framework/behaviours/BehavioursTypes.h"
#include "framework/behaviours/Visualizer.h"
#include "framework/testing/Recorder.h"

namespace CoreFramework::CommonBehaviourModule::FPS {
namespace {

using Framework::Testing::Recorder;

class FPSCounterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both registrations must precede LoadObjects, which looks up the type names in the JSON.
        RegisterBehavioursTypes(Engine::TypeRegistry::Instance());
        Framework::Testing::RegisterTestingTypes(Engine::TypeRegistry::Instance());
        Recorder::Notes().clear();
        // The window is 2 s, matching StepWindow, so an odd number of frames gives a rate ending
        // in .5. The recorder has no label, so notes are bare values and only their order tells
        // them apart.
        const auto roots = _world.LoadObjects(R"({"objects": [
            {"id": "rec", "name": "Rec", "components": [{"type": "Tests.Framework.Recorder"}]},
            {"id": "fps", "name": "Fps", "components": [
              {"type": "CoreFramework.CommonBehaviourModule.FPS.Counter", "_updateTime": 2},
              {"type": "CoreFramework.CommonBehaviourModule.FPS.Visualizer", "_counter": "#fps",
               "_currentUpdated": [{"target": "#rec/Tests.Framework.Recorder", "method": "Note", "dynamic": true}],
               "_averageUpdated": [{"target": "#rec/Tests.Framework.Recorder", "method": "Note", "dynamic": true}],
               "_minUpdated": [{"target": "#rec/Tests.Framework.Recorder", "method": "Note", "dynamic": true}],
               "_maxUpdated": [{"target": "#rec/Tests.Framework.Recorder", "method": "Note", "dynamic": true}]}]}
        ]})");
        _counter = roots[1]->GetComponent<Counter>();
        _visualizer = roots[1]->GetComponent<Visualizer>();
    }

    // `frames` frames whose deltas add up to exactly 2 s: all of 1/64 s but a longer last one.
    void StepWindow(int frames) {
        // Steps of 1/64 s are exact in binary, so the sum has no rounding error. For 119 frames,
        // 118 steps make 1.84375 s and the last one adds 0.15625 s.
        for (int i = 1; i < frames; ++i) _world.Step(1.f / 64.f);
        _world.Step(2.f - static_cast<float>(frames - 1) / 64.f);
    }
    std::vector<std::string> Shown() {
        // Clearing first leaves just the four texts of this update: current, average, minimum,
        // maximum.
        Recorder::Notes().clear();
        _visualizer->UpdateValues();
        return Recorder::Notes();
    }

    Engine::Testing::TestWorld _world;
    Counter* _counter = nullptr;
    Visualizer* _visualizer = nullptr;
};

TEST_F(FPSCounterTest, SamplesRoundHalvesToEvenAndFeedTheStatistics) {
    _counter->Begin();
    // Begin alone yields no sample, so the starting values show, with the extremes still at the
    // limits of int.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"0", "0", "2147483647", "-2147483648"}));
    StepWindow(119);  // 59.5 frames per second
    // 59.5 lies between 59 and 60 and goes to the even 60. As the first sample it sets all four
    // values.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"60", "60", "60", "60"}));
    StepWindow(117);  // 58.5
    // 58.5 goes down to the even 58. The mean is 60 + (58 - 60) / 2 = 59, and the maximum keeps
    // the earlier 60.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"58", "59", "58", "60"}));
    // Called right at the end of a window, so the next sample covers only the frames stepped
    // below.
    _counter->ResetToDefault();
    StepWindow(121);  // 60.5, measured on without a new Begin
    // 60.5 rounds to 60. The minimum is 60 again, which shows that the earlier 58 was dropped.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"60", "60", "60", "60"}));
}

TEST_F(FPSCounterTest, MeasuringStopsOnEndAndWithTheComponent) {
    _counter->Begin();
    StepWindow(119);
    _counter->End();
    StepWindow(117);
    // The 117 frames after End would have given 58; the kept 60 shows that they were not measured.
    EXPECT_EQ(_counter->GetCurrent(), 60);
    // Clears the statistics, so the 0 expected at the end means that no sample arrived after this.
    _counter->Begin();
    _counter->SetEnabled(false);
    // Enabling again does not restart the routine; that takes another Begin.
    _counter->SetEnabled(true);
    StepWindow(117);
    EXPECT_EQ(_counter->GetCurrent(), 0) << "the disable ended the measurement";
}

}  // namespace
}  // namespace CoreFramework::CommonBehaviourModule::FPS
