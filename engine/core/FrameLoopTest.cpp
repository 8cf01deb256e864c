#include "engine/core/FrameLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"

namespace Engine {
namespace {

// A module that plugs a hook in for as long as it lives, as engine services do.
class Module {
public:
    Module(FrameLoop& loop, std::vector<std::string>& journal) : _loop(loop), _journal(journal) {
        _hook = _loop.AddHook(FramePhase::AfterUpdate, [this] { _journal.push_back("module " + _name); });
    }
    ~Module() { _loop.RemoveHook(_hook); }

private:
    FrameLoop& _loop;
    std::vector<std::string>& _journal;
    std::string _name = "ran";
    FrameLoop::HookId _hook;
};

TEST(FrameLoop, AHookRemovedDuringItsPhaseDoesNotRunAgain) {
    Testing::TestWorld world;
    std::vector<std::string> journal;
    auto module = std::make_unique<Module>(world.loop(), journal);
    FrameLoop::HookId added = 0;
    // Runs first in the phase: ends the module (removing its hook) and adds a hook of its own.
    world.loop().AddHook(
        FramePhase::AfterUpdate,
        [&] {
            journal.push_back("owner");
            if (module == nullptr) return;
            module.reset();
            added = world.loop().AddHook(FramePhase::AfterUpdate, [&] { journal.push_back("added"); });
        },
        -1);
    world.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"owner"}))
        << "removed: not run; added: from the next time";
    world.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"owner", "owner", "added"}));
    world.loop().RemoveHook(added);
}

TEST(FrameLoop, AHookMayRemoveItselfWhileItRuns) {
    Testing::TestWorld world;
    int runs = 0;
    FrameLoop::HookId self = 0;
    auto state = std::make_shared<std::string>("captured");
    self = world.loop().AddHook(FramePhase::Render, [&, state] {
        world.loop().RemoveHook(self);
        ++runs;
        EXPECT_EQ(*state, "captured") << "the running hook's captures stay valid";
    });
    world.StepFrames(2);
    EXPECT_EQ(runs, 1);
}

TEST(FrameLoop, RunFramesStopsAfterItsCountOrWhenAskedToQuit) {
    Testing::TestWorld world;
    world.loop().SetTargetFrameRate(0);  // unpaced: the test does not wait on the clock
    const long long before = world.loop().time().frameCount;
    world.loop().RunFrames(5);
    EXPECT_EQ(world.loop().time().frameCount - before, 5);
    world.loop().AddHook(FramePhase::AfterUpdate, [&] {
        if (world.loop().time().frameCount - before == 7) world.loop().RequestQuit();
    });
    world.loop().RunFrames(100);
    EXPECT_EQ(world.loop().time().frameCount - before, 7);
}

TEST(FrameHook, RunsWhileItLivesAndOutlivesItsLoopHarmlessly) {
    std::vector<int> journal;
    FrameHook survivor;
    {
        Testing::TestWorld world;
        FrameHook first = world.loop().Hook(FramePhase::AfterUpdate, [&] { journal.push_back(1); });
        {
            const FrameHook second = world.loop().Hook(FramePhase::AfterUpdate, [&] { journal.push_back(2); });
            world.Step();
        }
        world.Step();
        survivor = std::move(first);  // moved: still the one hook, removed with its new holder
        world.Step();
    }
    EXPECT_EQ(journal, (std::vector<int>{1, 2, 1, 1}));
    survivor.Reset();  // its loop is gone: nothing to remove
}

}  // namespace
}  // namespace Engine
