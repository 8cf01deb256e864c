/*
 * Tests the purpose collection on assets written as JSON and loaded by name. The cases cover
 * stepping through the purposes, two collections that share one modifier, the errors for faulty
 * content, and the way from an action to the events of its task. Expected errors are counted in
 * the captured log.
 */
#include "gameplay/task_based/TaskActionPurposeCollection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/task_based/BaseTaskData.h"
#include "gameplay/task_based/Detail/TaskTestContent.h"
#include "gameplay/task_based/TaskAction.h"
#include "gameplay/task_based/VisualIdentifier.h"

namespace TaskBasedGameplayFramework::CoreModule::Data {
namespace {

using CoreModule::Detail::kData;
using CoreModule::Detail::MatchJson;

// Fixture that writes one purpose file per identifier and a collection that refers to them. File
// names start with the collection's name, so two collections in one test do not overwrite each
// other's purposes.
class TaskActionPurposeCollectionTest : public CoreModule::Detail::TaskTestContent {
protected:
    // A collection of purposes matching one identifier each, under `modifier`.
    TaskActionPurposeCollection& Collection(const std::string& name, const std::vector<int>& identifiers,
                                            const std::string& modifier = "modifier.asset.json") {
        std::string purposes;
        for (const int identifier : identifiers) {
            // For name "pair" and identifiers 1 and 2 this gives pair-purpose1.asset.json and
            // pair-purpose2.asset.json, whose entries are joined by a comma.
            const std::string path = name + "-purpose" + std::to_string(identifier) + ".asset.json";
            Write(path, MatchJson({identifier}));
            purposes += (purposes.empty() ? "" : ", ") + std::string(R"({"_taskPurpose": ")") + path + "\"}";
        }
        return Asset<TaskActionPurposeCollection>(name + ".asset.json", R"({"$type": ")" + kData +
                                                                            R"(TaskActionPurposeCollection",
            "_taskActionPurposes": [)" + purposes + R"(], "_purposeOrderModifier": ")" +
                                                                            modifier + "\"}");
    }
    void SetUp() override {
        TaskTestContent::SetUp();
        // This is the default modifier of Collection, so collections built without a third
        // argument all refer to the same asset.
        Write("modifier.asset.json", R"({"$type": ")" + kData + R"(DefaultPurposeOrderModifier"})");
    }
};

// Follows the index through a full cycle of two purposes: -1, 0, 1 and back to 0.
TEST_F(TaskActionPurposeCollectionTest, GetNextWrapsAndSilencesThePurposeLeft) {
    TaskActionPurposeCollection& collection = Collection("pair", {1, 2});
    collection.OnInitialize();
    EXPECT_EQ(collection.CurrentIndex(), -1);
    EXPECT_TRUE(collection.IsOutOfRange());

    ActionsPurposeData* first = collection.GetNext();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(collection.CurrentIndex(), 0);
    int heard = 0;
    // The listener only counts calls, so the identifier of the object plays no part in this test.
    first->TaskAction()->AddActionComplete(
        ITaskAction::CompleteListener::Of([&](ITaskPurposeData&) { ++heard; }));
    VisualIdentifier object(0, {1});
    first->TaskAction()->DoAction(object);
    EXPECT_EQ(heard, 1);

    collection.GetNext();
    EXPECT_EQ(collection.CurrentIndex(), 1);
    // The first entry is still reachable through the old pointer, but its action has no listener
    // left, so the count stays at 1.
    first->TaskAction()->DoAction(object);
    EXPECT_EQ(heard, 1) << "the purpose left lost its listeners";
    // The index goes from 1 to 2, past the last entry, and wraps to 0, which yields the address of
    // the same entry as the first call.
    EXPECT_EQ(collection.GetNext(), first);
    EXPECT_EQ(collection.CurrentIndex(), 0);
}

// Both collections refer to modifier.asset.json, so they work on one modifier object and the last
// one initialized decides what is judged.
TEST_F(TaskActionPurposeCollectionTest, CollectionsSharingAModifierShareItsBindingAndCounters) {
    TaskActionPurposeCollection& one = Collection("one", {1});
    TaskActionPurposeCollection& two = Collection("two", {2, 3});
    one.OnInitialize();
    two.OnInitialize();  // the shared modifier now judges against the second collection's purposes
    VisualIdentifier first(0, {1});
    VisualIdentifier second(0, {2});
    // The question goes through the first collection but is judged against identifiers 2 and 3, so
    // 1 fails and 2 passes.
    EXPECT_FALSE(one.CheckPurpose(first));
    EXPECT_TRUE(one.CheckPurpose(second));
    EXPECT_FALSE(one.IsAllActionsPassed()) << "one of two counted";
    // The modifier counts fulfilled checks rather than distinct purposes: identifier 2 passing
    // twice makes two of two, although purpose 3 was never met.
    EXPECT_TRUE(two.CheckPurpose(second));
    EXPECT_TRUE(one.IsAllActionsPassed());
    one.OnInitialize();
    EXPECT_FALSE(two.IsAllActionsPassed()) << "binding again resets the shared counter";
}

// Each block builds one kind of faulty content and counts its errors; the total at the end adds
// them up.
TEST_F(TaskActionPurposeCollectionTest, AuthoringFaultsLogOneErrorAndFailTheCheck) {
    Write("purpose.asset.json", MatchJson({5}));
    auto& gap = Asset<TaskActionPurposeCollection>("gap.asset.json", R"({"$type": ")" + kData +
                                                                         R"(TaskActionPurposeCollection",
        "_taskActionPurposes": [{"_taskPurpose": null}, {"_taskPurpose": "purpose.asset.json"}],
        "_purposeOrderModifier": "modifier.asset.json"})");
    gap.OnInitialize();
    gap.GetNext();
    VisualIdentifier object(0, {5});
    // Entry 0 has no purpose, which logs one error and counts as not fulfilled; entry 1 then
    // matches identifier 5.
    EXPECT_TRUE(gap.CheckPurpose(object)) << "the next entry is still tried";
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error,
                         "[TaskActionPurposeCollection] Entry 0 of 'gap.asset.json' has no purpose"),
              1);

    // The list of purposes is left out of the JSON, so the collection loads empty and GetNext has
    // nothing to return.
    auto& empty = Asset<TaskActionPurposeCollection>("empty.asset.json", R"({"$type": ")" + kData +
                                                                             R"(TaskActionPurposeCollection",
        "_purposeOrderModifier": "modifier.asset.json"})");
    empty.OnInitialize();
    EXPECT_EQ(empty.GetNext(), nullptr);
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error,
                         "[TaskActionPurposeCollection] 'empty.asset.json' has no purposes"),
              1);

    auto& unjudged =
        Asset<TaskActionPurposeCollection>("unjudged.asset.json", R"({"$type": ")" + kData +
                                                                      R"(TaskActionPurposeCollection",
        "_taskActionPurposes": [{"_taskPurpose": "purpose.asset.json"}]})");
    unjudged.OnInitialize();
    EXPECT_FALSE(unjudged.CheckPurpose(object));
    // One error comes from OnInitialize, which finds nothing to bind, and one from CheckPurpose.
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error, "'unjudged.asset.json' has no purpose order modifier"), 2);

    // This modifier is present but lacks the identifier it expects, so the check fails even though
    // the object matches the purpose.
    Write("expecting.asset.json", R"({"$type": ")" + kData + R"(DynamicPurposeOrderModifier"})");
    TaskActionPurposeCollection& dynamic = Collection("dynamic", {5}, "expecting.asset.json");
    dynamic.OnInitialize();
    EXPECT_FALSE(dynamic.CheckPurpose(object));
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error,
                         "[DynamicPurposeOrderModifier] 'expecting.asset.json' has no expected identifier"),
              1);
    // One for the gap, one for the empty list, two for the absent modifier and one for the absent
    // identifier make five; any unexpected error would break the sum.
    EXPECT_EQ(_log.failureCount(), 5) << _log.Dump();
}

// The collection and the condition are written before the task, which refers to both by file name.
TEST_F(TaskActionPurposeCollectionTest, AnActionReachesItsTaskWhichRaisesCompletedOrFailed) {
    Collection("single", {4});
    Write("condition.asset.json", R"({"$type": ")" + kData + R"(DefaultTaskObtainCondition"})");
    auto& task = Asset<BaseTaskData>("task.asset.json", R"({"$type": ")" + kData + R"(BaseTaskData",
        "_taskObtainCondition": "condition.asset.json", "taskActionPurposeCollection": "single.asset.json"})");
    std::vector<std::string> heard;
    task.Completed().Add(BaseTaskData::PurposeEvent::ListenerType::Of(
        [&](ITaskPurposeData&) { heard.push_back("completed"); }));
    task.Failed().Add(
        BaseTaskData::PurposeEvent::ListenerType::Of([&](ITaskPurposeData&) { heard.push_back("failed"); }));
    task.Initialize();
    ActionsPurposeData* purpose = task.GetNext();
    ASSERT_NE(purpose, nullptr);
    // Connects the purpose's action to the task. It follows Initialize and GetNext, and without it
    // DoAction would not reach the task's events.
    task.SetTaskAction(*purpose);

    VisualIdentifier wrong(0, {3});
    VisualIdentifier right(0, {4});
    // Identifier 3 does not match 4 and raises the failure; the correct object still completes the
    // single purpose afterwards, so a failed try does not block the task.
    purpose->TaskAction()->DoAction(wrong);
    purpose->TaskAction()->DoAction(right);
    EXPECT_EQ(heard, (std::vector<std::string>{"failed", "completed"}));
    EXPECT_TRUE(task.IsAllActionsPassed());
}

}  // namespace
}  // namespace TaskBasedGameplayFramework::CoreModule::Data
