/*
 * Writes too deeply nested or oversized content into a temporary folder, loads it through the
 * public entry points for scenes, prefabs, data assets and build settings, and checks both the
 * result and the log text. One table drives the nesting test, so a new kind of file joins it with
 * one more entry. The fixture points the global content root at its folder and resets it
 * afterwards, which keeps tests apart.
 */
#include "engine/data/ContentFile.h"

#include <gtest/gtest.h>

#include "engine/core/FileSystem.h"
#include "engine/data/Assets.h"
#include "engine/data/DataAsset.h"
#include "engine/data/Prefab.h"
#include "engine/data/TypeBuilder.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/BuildSettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/NestedJson.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"

namespace Engine {
namespace {

using Testing::NestedArrays;

// The smallest asset with a string field, so an array in `text` is a type error once the file
// itself has been accepted.
class Note : public DataAsset {
public:
    static void Reflect(TypeBuilder<Note>& t) { t.Field("text", &Note::text); }
    std::string text;
};

// Every kind of content file is read by one reader with the content limits: these load one of
// each and check what the log says.
class ContentFileTest : public ::testing::Test {
protected:
    ContentFileTest() {
        TypeRegistry::Instance().Register<Note>("Tests.Note");
        Assets::SetContentRoot(_content.path());
    }
    // The body runs before the members are destroyed, so the root is reset while the folder object
    // still exists.
    ~ContentFileTest() override { Assets::SetContentRoot({}); }

    void Write(const std::string& path, const std::string& text) {
        ASSERT_TRUE(FileSystem::WriteAtomically(_content / path, text));
    }

    struct Kind {
        const char* path;
        // The file whose whole document nests `depth` levels, with the deepest value where a
        // string belongs.
        std::string (*document)(std::size_t depth);
        // Loads it; true when it loaded.
        bool (*load)();
    };
    // Each builder spends some levels on its wrapper and fills the rest with nested arrays. A
    // scene uses three (document, objects array, object), so depth 10 leaves 7 for the tag; an
    // asset or build.json uses one, leaving 9. Depths must be at least 3, as the subtraction is
    // unsigned.
    static constexpr Kind kKinds[] = {
        {"scenes/Deep.scene.json",
         [](std::size_t depth) { return "{\"objects\": [{\"name\": \"Deep\", \"tag\": " + NestedArrays(depth - 3) + "}]}"; },
         [] { return SceneManager::LoadSceneNow("Deep"); }},
        {"prefabs/Deep.prefab.json",
         [](std::size_t depth) { return "{\"objects\": [{\"name\": \"Deep\", \"tag\": " + NestedArrays(depth - 3) + "}]}"; },
         [] { return Assets::Current().Load<Prefab>("prefabs/Deep.prefab.json") != nullptr; }},
        {"assets/Deep.asset.json",
         [](std::size_t depth) { return "{\"$type\": \"Tests.Note\", \"text\": " + NestedArrays(depth - 1) + "}"; },
         [] { return Assets::Current().Load<Note>("assets/Deep.asset.json") != nullptr; }},
        {"build.json", [](std::size_t depth) { return "{\"firstScene\": " + NestedArrays(depth - 1) + "}"; },
         [] { return BuildSettings::Load().has_value(); }},
    };

    Testing::TempFolder _content;
    Testing::TestWorld _world;
};

TEST_F(ContentFileTest, EveryKindOfFileRefusesNestingBeyondTheLimitByName) {
    for (const Kind& kind : kKinds) {
        for (const std::size_t depth : Testing::kDepthsToTry) {
            SCOPED_TRACE(std::string(kind.path) + " at " + std::to_string(depth) + " levels");
            Write(kind.path, kind.document(depth));
            Testing::TestWorld world;  // assets are loaded once per world
            Testing::LogCapture log;
            const bool loaded = kind.load();
            // A file that fails to load must be named in the log, whatever the depth.
            EXPECT_TRUE(log.Contains(kind.path) || loaded) << log.Dump();
            if (Testing::IsBeyondDepthLimit(depth)) {
                EXPECT_FALSE(loaded);
                // The path, a colon and the reason must stand together, so a message naming
                // another file would not pass.
                EXPECT_TRUE(log.Contains(std::string(kind.path) + ": " + std::string(Testing::kTooDeep))) << log.Dump();
            } else {
                EXPECT_FALSE(log.Contains(Testing::kTooDeep)) << log.Dump();
                // A prefab is read when it is copied; the others refuse the array at once.
                EXPECT_TRUE(loaded || log.Contains("expected a string, found an array [[[[")) << log.Dump();
            }
        }
    }
}

TEST_F(ContentFileTest, SceneChildrenNestedTwentyFiveThousandDeepAreRefused) {
    std::string scene;
    // Each round opens an object and a children array, so 25,000 rounds with the outer object and
    // array make 50,002 levels.
    for (int i = 0; i < 25'000; ++i) scene += "{\"name\": \"Level\", \"children\": [";
    for (int i = 0; i < 25'000; ++i) scene += "]}";
    Write("scenes/Tower.scene.json", "{\"objects\": [" + scene + "]}");
    Testing::LogCapture log;
    EXPECT_FALSE(SceneManager::LoadSceneNow("Tower"));
    EXPECT_TRUE(log.Contains("scenes/Tower.scene.json: " + std::string(Testing::kTooDeep))) << log.Dump();
}

TEST_F(ContentFileTest, TextsAndFilesAboveTheirSizeAreRefusedByName) {
    // Each case breaks one limit alone: the 2 MB name sits in a file far below 16 MB, and the 17
    // MB file is blanks in an empty array, with no long text in it.
    struct Case {
        const char* scene;
        std::string text;
        const char* reason;
    } cases[] = {
        {"LongName", "{\"objects\": [{\"name\": \"" + std::string(2 * 1024 * 1024, 'n') + "\"}]}",
         "holds a text longer than 1 MB"},
        {"Huge", "{\"objects\": [" + std::string(17 * 1024 * 1024, ' ') + "]}", "is larger than 16 MB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        const std::string path = "scenes/" + std::string(c.scene) + ".scene.json";
        Write(path, c.text);
        Testing::LogCapture log;
        EXPECT_FALSE(SceneManager::LoadSceneNow(c.scene));
        EXPECT_TRUE(log.Contains(path + ": " + c.reason)) << log.Dump();
    }
}

}  // namespace
}  // namespace Engine
