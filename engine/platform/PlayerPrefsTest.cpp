/*
 * Exercises the preferences at two levels: the store itself, opened with AtFile or InMemory, and
 * the static PlayerPrefs front, which works on the store of the current TestWorld. The fixture
 * points the application's data folder at a temporary folder, so both levels meet in the same
 * file. Tests usually write through one object and read back through a newly opened store or a
 * second world, because only that shows what reached the disk. The last part covers failure:
 * damaged content, failing writes, and a writer process killed while it saves.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <iostream>

#include "engine/core/FileSystem.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PlayerPrefsStore.h"
#include "engine/testing/KillAndReload.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/NestedJson.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"

namespace Engine {
namespace {

// Gives each test its own data and cache folders and puts the global state back afterwards. The
// destructor body runs before _folder is destroyed, so the application has let go of the paths by
// the time their folder object goes.
class PlayerPrefsTest : public ::testing::Test {
protected:
    PlayerPrefsTest() { Application::SetDataFolders(_folder / "data", _folder / "cache"); }
    ~PlayerPrefsTest() override {
        // Cleared here as well, because a test that returns early from a failed ASSERT would
        // otherwise leave its fault active for the tests after it.
        FileSystem::SetWriteFaultForTesting(nullptr);
        Application::SetDataFolders({}, {});
    }

    std::filesystem::path file() const { return _folder / "data" / PlayerPrefs::kFileName; }

    Testing::TempFolder _folder;
};

TEST_F(PlayerPrefsTest, SurvivesARestart) {
    {
        // The inner block ends this world before the next one starts. That stands in for a
        // restart: the second world has to get its values from the file.
        Testing::TestWorld world;
        EXPECT_FALSE(PlayerPrefs::HasKey("count"));
        EXPECT_EQ(PlayerPrefs::GetInt("count", 7), 7);
        PlayerPrefs::SetInt("count", 5);
        PlayerPrefs::SetFloat("volume", 0.25f);
        PlayerPrefs::SetString("name", "Ünïcode \"quoted\"");
        PlayerPrefs::SetFloat("odd", std::nanf(""));
        EXPECT_TRUE(PlayerPrefs::Save());
        // Set after the explicit Save, so only the saving done at the end of the world can bring
        // this key into the file.
        PlayerPrefs::SetString("late", "saved when the world ends");
    }
    Testing::TestWorld world;
    EXPECT_EQ(PlayerPrefs::GetInt("count"), 5);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ünïcode \"quoted\"");
    // NaN compares unequal even to itself, so EXPECT_EQ could not check this value.
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("odd")));
    EXPECT_EQ(PlayerPrefs::GetString("late"), "saved when the world ends");
}

TEST_F(PlayerPrefsTest, KeyHoldsOneKindAtATime) {
    auto store = PlayerPrefsStore::InMemory();
    store->SetInt("k", 3);
    // Kinds are not converted into each other: the int 3 reads neither as "3" nor as 3.0, and the
    // caller gets its fallback.
    EXPECT_EQ(store->GetString("k", "fallback"), "fallback");
    EXPECT_EQ(store->GetFloat("k", -1.f), -1.f);
    store->SetString("k", "text");
    EXPECT_EQ(store->GetInt("k", 9), 9);
    EXPECT_EQ(store->GetString("k"), "text");
    EXPECT_TRUE(store->HasKey("k"));
    EXPECT_FALSE(store->HasKey("K"));
    store->DeleteKey("k");
    EXPECT_FALSE(store->HasKey("k"));
    // There is no file to write, and Save still counts as a success.
    EXPECT_TRUE(store->Save());
}

// Loading is all or nothing. In the case with the wrong kind of value, "ok" is a valid entry, yet
// it must be dropped together with the bad "k". The out-of-range case uses 4294967296, which is 2
// to the power of 32 and does not fit a 32-bit int.
TEST_F(PlayerPrefsTest, DamagedFileReadsAsEmptyWithOneErrorLine) {
    struct Case {
        const char* name;
        std::string content;
    } cases[] = {
        {"empty file", ""},
        {"not JSON", "\x01\x02garbage"},
        {"an array", "[1, 2]"},
        {"bare value", R"({"k": 5})"},
        {"wrong kind of value", R"({"ok": {"int": 1}, "k": {"int": "five"}})"},
        {"two kinds", R"({"k": {"int": 1, "float": 2}})"},
        {"int out of range", R"({"k": {"int": 4294967296}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(FileSystem::WriteAtomically(file(), c.content));
        // Capturing starts after the file is written, so the count covers the lines of the load
        // alone.
        Testing::LogCapture log;
        auto store = PlayerPrefsStore::AtFile(file());
        EXPECT_FALSE(store->HasKey("k"));
        EXPECT_FALSE(store->HasKey("ok"));
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Dump();
        EXPECT_TRUE(log.Contains("damaged"));
    }
}

TEST_F(PlayerPrefsTest, DeeplyNestedFileReadsAsEmptyAndNamesTheLimitBeyondIt) {
    for (const std::size_t depth : Testing::kDepthsToTry) {
        SCOPED_TRACE(depth);
        // The enclosing object is one level itself, hence depth - 1 arrays inside it. For a depth
        // of 3 the text holds two nested arrays within the braces.
        ASSERT_TRUE(FileSystem::WriteAtomically(file(), "{\"k\": " + Testing::NestedArrays(depth - 1) + "}"));
        Testing::LogCapture log;
        EXPECT_FALSE(PlayerPrefsStore::AtFile(file())->HasKey("k"));
        EXPECT_EQ(log.Count(LogLevel::Error, "damaged"), 1) << log.Dump();
        // An array is no valid entry at any depth, so the file counts as damaged either way. The
        // message about the limit must appear exactly when the depth lies beyond it.
        EXPECT_EQ(log.Contains(Testing::kTooDeep), Testing::IsBeyondDepthLimit(depth)) << log.Dump();
    }
}

TEST_F(PlayerPrefsTest, TruncatedFileReadsAsEmpty) {
    auto store = PlayerPrefsStore::AtFile(file());
    for (int i = 0; i < 20; ++i) store->SetInt("key" + std::to_string(i), i);
    ASSERT_TRUE(store->Save());
    const auto text = FileSystem::ReadText(file());
    ASSERT_TRUE(text);
    // Cutting the text in half loses at least the closing brace, so what remains is no complete
    // JSON object.
    ASSERT_TRUE(FileSystem::WriteAtomically(file(), text->substr(0, text->size() / 2)));

    Testing::LogCapture log;
    auto reread = PlayerPrefsStore::AtFile(file());
    EXPECT_FALSE(reread->HasKey("key0"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Dump();
    // A store that started empty from a damaged file stays usable, and its next save replaces the
    // damaged content.
    reread->SetInt("fresh", 1);
    EXPECT_TRUE(reread->Save());
    EXPECT_EQ(PlayerPrefsStore::AtFile(file())->GetInt("fresh"), 1);
}

TEST_F(PlayerPrefsTest, WriteKilledHalfWayLeavesThePreviousFile) {
    auto store = PlayerPrefsStore::AtFile(file());
    store->SetString("state", "before");
    ASSERT_TRUE(store->Save());

    // A hook that returns false makes the write fail, so Save has to report it and keep the change
    // pending.
    FileSystem::SetWriteFaultForTesting([](const std::filesystem::path&) { return false; });
    store->SetString("state", "after");
    {
        Testing::LogCapture log;
        EXPECT_FALSE(store->Save());
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Dump();
    }
    EXPECT_TRUE(store->hasUnsavedChanges());
    // A second store reads the disk, whereas `store` would answer "after" from its memory.
    EXPECT_EQ(PlayerPrefsStore::AtFile(file())->GetString("state"), "before");

    FileSystem::SetWriteFaultForTesting(nullptr);
    // No new Set is needed before this: the failed save left the store marked as changed, so
    // calling Save again writes "after".
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(PlayerPrefsStore::AtFile(file())->GetString("state"), "after");
}

// Masks with 07777 to keep the permission bits and the setuid, setgid and sticky bits while
// dropping the file type. It uses EXPECT because ASSERT cannot be used in a function that returns
// a value; after a failed stat the zeroed struct gives mode 0.
mode_t ModeOf(const std::filesystem::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

TEST_F(PlayerPrefsTest, OnlyTheOwnerMayReadTheFileAndItsFolder) {
    {
        Testing::TestWorld world;
        PlayerPrefs::SetString("service-cookie", "session=secret");
        ASSERT_TRUE(PlayerPrefs::Save());
    }
    EXPECT_EQ(ModeOf(file()), 0600u);
    EXPECT_EQ(ModeOf(file().parent_path()), 0700u);

    ASSERT_EQ(::chmod(file().c_str(), 0644), 0);  // as an earlier version wrote it
    Testing::TestWorld world;
    // The new value marks the store as changed. Without it Save would have nothing to write, and
    // the file would keep mode 0644.
    PlayerPrefs::SetString("service-cookie", "session=next");
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(ModeOf(file()), 0600u);
}

// The writing half of the kill test below, which starts it by its name, so renaming one means
// changing the other. The store is opened on the first call, when the child's folder is known, and
// is then reused. Each round saves the value and its number n together, which lets the reader tell
// whether both come from the same save.
TEST(PlayerPrefsKill, Writer) {
    std::unique_ptr<PlayerPrefsStore> store;
    Testing::KillAndReload::RunWriter([&](const Testing::KillAndReload::Child& child, int n) {
        if (!store) store = PlayerPrefsStore::AtFile(child.folder / PlayerPrefs::kFileName);
        store->SetString("value", Testing::KillAndReload::Value(child.trial, n));
        store->SetInt("n", n);
        ASSERT_TRUE(store->Save());
    });
}

TEST_F(PlayerPrefsTest, SavesKilledAtRandomPointsLeaveAWholeFileAndNoTemporaryOnes) {
    const auto folder = file().parent_path();
    const auto summary = Testing::KillAndReload::Run("PlayerPrefsKill.Writer", folder, [&](int trial, int completed) {
        const auto store = PlayerPrefsStore::AtFile(file());
        const auto value = Testing::KillAndReload::Parse(store->GetString("value"));
        ASSERT_TRUE(value.has_value()) << "trial " << trial << ": the value is not whole";
        EXPECT_EQ(value->first, trial);
        // A save may be complete on disk when the kill arrives before it was counted, so the
        // number found can be higher than `completed` but never lower.
        EXPECT_GE(value->second, completed);
        EXPECT_EQ(store->GetInt("n"), value->second) << "both keys come from one save";
    });
    std::cout << summary.trials << " kills, " << summary.interruptedWrites << " of them during a write\n";
}

TEST_F(PlayerPrefsTest, PauseWritesTheFile) {
    Testing::TestWorld world;
    PlayerPrefs::SetInt("treated", 1);
    EXPECT_FALSE(std::filesystem::exists(file()));
    // The file is read while the world is still alive, so the pause must have written it, not the
    // end of the world.
    Application::NotifyPauseChanged(true);
    EXPECT_EQ(PlayerPrefsStore::AtFile(file())->GetInt("treated"), 1);
}

TEST_F(PlayerPrefsTest, InMemoryStoreWritesNoFile) {
    {
        Testing::TestWorld world;
        PlayerPrefs::UseStore(PlayerPrefsStore::InMemory());
        PlayerPrefs::SetInt("x", 1);
        EXPECT_TRUE(PlayerPrefs::Save());
        EXPECT_EQ(PlayerPrefs::GetInt("x"), 1);
    }
    // Checked after the block so that the saving at the end of the world is covered too.
    EXPECT_FALSE(std::filesystem::exists(file()));
}

}  // namespace
}  // namespace Engine
