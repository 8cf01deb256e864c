/*
 * Runs each purpose order modifier through a scripted series of player actions. For each case the
 * test writes purposes, a modifier and a collection as content, initialises the collection and
 * feeds it one object per step. After each step it compares both the verdict on that action and
 * whether the whole task now counts as passed, moving on only after a fulfilled purpose.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "gameplay/task_based/Detail/TaskTestContent.h"
#include "gameplay/task_based/DynamicPurposeOrderModifier.h"
#include "gameplay/task_based/TaskActionPurposeCollection.h"
#include "gameplay/task_based/VisualIdentifier.h"

namespace TaskBasedGameplayFramework::CoreModule::Data {
namespace {

using PurposeOrderModifiersTest = CoreModule::Detail::TaskTestContent;
using CoreModule::Detail::kData;
using CoreModule::Detail::MatchJson;

// One player action: the object's identifiers, whether it fulfils a purpose, and whether the task
// counts as passed afterwards.
struct Step {
    std::vector<int> object;
    bool fulfils;
    bool passedAfter;
};

TEST_F(PurposeOrderModifiersTest, EachModifierPassesAndFailsItsSequence) {
    // In the case with a repeat count of 3, the second action completes the sequence when one
    // purpose had been fulfilled before it; 1 < 3, so the sequence starts over. The fourth
    // completes it after three, 3 < 3 fails, and the task stays passed. In the dynamic case {7, 4}
    // fails on order and {4, 7, 7} on length, while {4, 7} counts although the purposes name 1 and
    // 2; two hits pass the task because there are two purposes.
    struct Case {
        const char* name;
        std::string modifier;
        std::string modifierFields;
        std::vector<std::vector<int>> purposes;
        std::optional<std::vector<int>> expected;  // the dynamic modifier's identifier
        std::vector<Step> steps;
    } cases[] = {
        {"default: a passed purpose counts again",
         "DefaultPurposeOrderModifier",
         "",
         {{1}, {2}, {3}},
         {},
         {{{1}, true, false}, {{9}, false, false}, {{1}, true, false}, {{1}, true, true}}},
        {"any completed: the first right action",
         "AnyCompletedPurposeOrderModifier",
         "",
         {{1}, {2}},
         {},
         {{{9}, false, false}, {{2}, true, true}}},
        {"sequenced: only the current purpose",
         "SequencedPurposeOrderModifier",
         "",
         {{1}, {2}},
         {},
         {{{2}, false, false}, {{1}, true, false}, {{1}, false, false}, {{2}, true, true}}},
        {"repeatable without end",
         "RepeatableSequencedPurposeOrderModifier",
         "",
         {{1}, {2}},
         {},
         {{{1}, true, false},
          {{2}, true, false},
          {{2}, false, false},
          {{1}, true, false},
          {{2}, true, false},
          {{1}, true, false}}},
        {"repeatable three times",
         "RepeatableSequencedPurposeOrderModifier",
         R"(, "_repeatCount": 3)",
         {{1}, {2}},
         {},
         {{{1}, true, false}, {{2}, true, false}, {{1}, true, false}, {{2}, true, true}}},
        {"dynamic: element by element",
         "DynamicPurposeOrderModifier",
         "",
         {{1}, {2}},
         std::vector<int>{4, 7},
         {{{7, 4}, false, false}, {{4, 7, 7}, false, false}, {{4, 7}, true, false}, {{4, 7}, true, true}}},
    };
    int caseIndex = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder per case keeps the equally named assets of different cases apart.
        const std::string folder = "case" + std::to_string(caseIndex++) + "/";
        std::string purposes;
        for (std::size_t i = 0; i < c.purposes.size(); ++i) {
            const std::string path = folder + "purpose" + std::to_string(i) + ".asset.json";
            Write(path, MatchJson(c.purposes[i]));
            // The comma goes before each entry but the first, which keeps the list valid JSON, and
            // the entries keep the order of the case.
            purposes += (i > 0 ? ", " : "") + std::string(R"({"_taskPurpose": ")") + path + "\"}";
        }
        // The extra fields bring their own leading comma, so an empty string leaves a valid object
        // with the default settings.
        Write(folder + "modifier.asset.json",
              R"({"$type": ")" + kData + c.modifier + "\"" + c.modifierFields + "}");
        auto& collection = Asset<TaskActionPurposeCollection>(
            folder + "collection.asset.json", R"({"$type": ")" + kData + R"(TaskActionPurposeCollection",
                "_taskActionPurposes": [)" + purposes +
                                                  R"(], "_purposeOrderModifier": ")" + folder +
                                                  "modifier.asset.json\"}");
        if (c.expected) {
            VisualIdentifier expected(0, *c.expected);
            // The collection names its modifier by this same path, so the case relies on both
            // loads giving the same instance.
            Load<DynamicPurposeOrderModifier>(folder + "modifier.asset.json").SetValue(&expected);
        }

        collection.OnInitialize();
        // One advance is needed before the first action: the sequenced cases expect purpose 0 to
        // be current at step 0.
        collection.GetNext();
        int stepIndex = 0;
        for (const Step& step : c.steps) {
            SCOPED_TRACE("step " + std::to_string(stepIndex++));
            VisualIdentifier object(0, step.object);
            EXPECT_EQ(collection.CheckPurpose(object), step.fulfils);
            EXPECT_EQ(collection.IsAllActionsPassed(), step.passedAfter);
            // A refused action leaves the current purpose in place for another try, and a passed
            // task needs no next one. In the repeatable cases this call also has to lead from the
            // last purpose back to the first.
            if (step.fulfils && !step.passedAfter) collection.GetNext();
        }
    }
    // The log is checked once for all cases, and its contents are printed if anything failed.
    EXPECT_EQ(_log.failureCount(), 0) << _log.Dump();
}

}  // namespace
}  // namespace TaskBasedGameplayFramework::CoreModule::Data
