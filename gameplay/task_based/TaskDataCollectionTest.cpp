/*
 * Checks the task assets' data rules on assets written as JSON and loaded through the shared
 * fixture. Collections are compared by task name, so a plain list can be shown to stay put and a
 * shuffled one to reorder the asset itself. The remaining tests cover which obtain conditions let
 * a task be taken, and how gameplay data hands out its visual form. Random order is made
 * repeatable by seeding the engine's generator before a shuffle.
 */
#include "gameplay/task_based/TaskDataCollection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Random.h"
#include "gameplay/task_based/Detail/TaskTestContent.h"
#include "gameplay/task_based/TaskDataCollectionShuffled.h"
#include "gameplay/task_based/TaskPurpose.h"
#include "gameplay/task_based/VisualBaseGameplayData.h"

namespace TaskBasedGameplayFramework::CoreModule::Data {
namespace {

using CoreModule::Detail::kData;

class TaskDataCollectionTest : public CoreModule::Detail::TaskTestContent {
protected:
    // Five tasks "task0".."task4" under a collection of `type`.
    TaskDataCollection& FiveTasks(const std::string& type) {
        // Collects the quoted paths for the JSON array, as in "task0.asset.json",
        // "task1.asset.json"; the comma goes before every path but the first, since JSON allows no
        // trailing one.
        std::string tasks;
        for (int i = 0; i < 5; ++i) {
            const std::string path = "task" + std::to_string(i) + ".asset.json";
            Write(path, R"({"$type": ")" + kData + R"(BaseTaskData"})");
            tasks += (i > 0 ? ", \"" : "\"") + path + "\"";
        }
        return Asset<TaskDataCollection>(
            type + ".asset.json", R"({"$type": ")" + kData + type + R"(", "_taskDatas": [)" + tasks + "]}");
    }
    // Reduces a list to asset names, which include the ".asset.json" suffix, so orders compare as
    // plain strings and failures print readably.
    static std::vector<std::string> Names(const TaskDataCollection::TaskList& tasks) {
        std::vector<std::string> names;
        for (const auto& task : tasks) names.push_back(task->name());
        return names;
    }
};

TEST_F(TaskDataCollectionTest, PlainCollectionKeepsTheAuthoredOrder) {
    TaskDataCollection& collection = FiveTasks("TaskDataCollection");
    const std::vector<std::string> authored = {"task0.asset.json", "task1.asset.json", "task2.asset.json",
                                               "task3.asset.json", "task4.asset.json"};
    EXPECT_EQ(Names(collection.GetTasks()), authored);
    // The second call shows that handing out the list did not disturb it.
    EXPECT_EQ(Names(collection.GetTasks()), authored);
}

TEST_F(TaskDataCollectionTest, SeededShuffleIsAPermutationThatStaysInTheAsset) {
    TaskDataCollection& collection = FiveTasks("TaskDataCollectionShuffled");
    // Taken before the first shuffle. Later rounds start from the previous round's order but are
    // still compared with this one.
    const std::vector<std::string> authored = Names(collection.TaskDatas());
    bool reordered = false;
    for (const std::uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        Engine::Random::InitState(seed);
        const std::vector<std::string> played = Names(collection.GetTasks());
        EXPECT_TRUE(std::ranges::is_permutation(played, authored));
        EXPECT_EQ(Names(collection.TaskDatas()), played) << "the asset keeps the shuffled order";
        // One seed may happen to give the authored order back, so it is enough that one of the
        // three differs.
        reordered = reordered || played != authored;
    }
    EXPECT_TRUE(reordered);

    Engine::Random::InitState(7);
    const std::vector<std::string> first = Names(collection.GetTasks());
    Engine::Random::InitState(7);
    // The same seed repeats the same draws, but on the list the first shuffle left. Had GetTasks
    // shuffled a copy, both results would be equal.
    EXPECT_NE(Names(collection.GetTasks()), first) << "the next shuffle starts from the order kept";
}

TEST_F(TaskDataCollectionTest, ObtainConditionsDecideWhetherATaskMayBeTaken) {
    Write("never.asset.json", R"({"$type": ")" + kData + R"(TaskObtainCondition"})");
    Write("default.asset.json", R"({"$type": ")" + kData + R"(DefaultTaskObtainCondition"})");
    Write("closed.asset.json",
          R"({"$type": ")" + kData + R"(DefaultTaskObtainCondition", "_isPermitted": false})");
    struct Case {
        const char* condition;
        bool permitted;
    } cases[] = {{"never.asset.json", false}, {"default.asset.json", true}, {"closed.asset.json", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.condition);
        auto& task = Asset<BaseTaskData>(
            std::string("task-") + c.condition,
            R"({"$type": ")" + kData + R"(BaseTaskData", "_taskObtainCondition": ")" + c.condition + "\"}");
        EXPECT_EQ(task.IsPermitted(), c.permitted);
    }
    // Checked before the next case, which logs an error on purpose.
    EXPECT_EQ(_log.failureCount(), 0);

    auto& unconditioned =
        Asset<BaseTaskData>("unconditioned.asset.json", R"({"$type": ")" + kData + R"(BaseTaskData"})");
    // A task without a condition counts as not permitted, and asking it logs exactly one error.
    EXPECT_FALSE(unconditioned.IsPermitted());
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error,
                         "[BaseTaskData] 'unconditioned.asset.json' has no obtain condition"),
              1);
}

TEST_F(TaskDataCollectionTest, VisualizationDataIsTheVisualAssetItselfOrNone) {
    auto& plain =
        Asset<BaseGameplayData>("plain.asset.json", R"({"$type": ")" + kData + R"(BaseGameplayData"})");
    auto& visual =
        Asset<BaseGameplayData>("visual.asset.json", R"({"$type": ")" + kData + R"(VisualBaseGameplayData",
        "_visualData": [{"_identifier": {"_selectedIdentifiers": [3]}, "_template": null}]})");
    EXPECT_EQ(plain.GetVisualizationData<VisualBaseGameplayData>(), nullptr);
    auto* view = visual.GetVisualizationData<VisualBaseGameplayData>();
    // The view is the asset itself, not a copy. A fatal assertion, because the lines below
    // dereference it.
    ASSERT_EQ(view, &visual);
    ASSERT_EQ(view->VisualData().size(), 1u);
    EXPECT_EQ(view->VisualData()[0].Identifier().SelectedIdentifiers(), std::vector<int>{3});
    // Plain data answers null, but asking visual data for an unrelated type throws instead.
    EXPECT_THROW(visual.GetVisualizationData<TaskPurpose>(), std::bad_cast);
}

}  // namespace
}  // namespace TaskBasedGameplayFramework::CoreModule::Data
