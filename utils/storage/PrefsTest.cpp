/*
 * Tests the settings groups on real files in a temporary folder, from plain saving and loading to
 * refused ids, failed writes and a process killed while saving. The fixture points Prefs at two
 * subfolders, and the tests judge mostly by the files left there, by loading a group again and by
 * the captured log. Prefs holds its folders and the default group in static state, so the fixture
 * sets them anew around each test.
 */
#include "utils/storage/Prefs.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <iostream>

#include "engine/core/FileSystem.h"
#include "engine/platform/Application.h"
#include "engine/testing/KillAndReload.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolder.h"
#include "utils/encoding/BinMsg.h"

namespace Utils::Storage {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Also drops a default group loaded earlier, so each test reads its own from the new
        // folder.
        Prefs::SetFolders(folder / "persistent", folder / "cache");
    }
    void TearDown() override {
        Prefs::SetFolders({}, {});
        Engine::FileSystem::SetWriteFaultForTesting(nullptr);
    }
    // Puts raw bytes in place of a group's file, for contents that saving a group would not
    // produce.
    void WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        ASSERT_TRUE(Engine::FileSystem::WriteAtomically(folder / "persistent" / name, bytes));
    }

    Engine::Testing::TempFolder temp;
    // A reference into temp, so temp has to be declared before it.
    const std::filesystem::path& folder = temp.path();
    Engine::Testing::LogCapture log;
};

TEST_F(PrefsTest, NeverSavedGroupIsEmpty) {
    Prefs::Data data = Prefs::Load("never");
    EXPECT_EQ(data.initialSize(), 256u);
    EXPECT_FALSE(data.HasKey(u"x"));
    EXPECT_FALSE(data.dirty());
    data.Save();  // clean: nothing to write
    // Neither loading a group nor saving a clean one may create a file.
    EXPECT_TRUE(temp.Files().empty());
}

TEST_F(PrefsTest, SavedValuesLoadBackWithTheirKinds) {
    Prefs::Data data = Prefs::Load("user-prefs");
    data.Set(u"device-id", u"0b5e7a52-1c4f-4e8e-9d3c-2f1a6b7c8d9e");
    data.Set(u"launches", std::int32_t(3));
    EXPECT_TRUE(data.dirty());
    data.Save();
    EXPECT_FALSE(data.dirty());
    EXPECT_THAT(temp.Files(), ElementsAre("persistent/prefs-user-prefs.txt"));

    // A second object has only the file to read from, so it proves what was stored and not what
    // the first one remembers.
    Prefs::Data again = Prefs::Load("user-prefs");
    EXPECT_EQ(again.Get<std::u16string>(u"device-id"), u"0b5e7a52-1c4f-4e8e-9d3c-2f1a6b7c8d9e");
    EXPECT_EQ(again.Get<std::int32_t>(u"launches"), 3);
    // The Int32 3 is not widened: read as int64_t it throws without a default, and yields the
    // default 9 on the next line.
    EXPECT_THROW(again.Get<std::int64_t>(u"launches"), Encoding::ValueKindError);
    EXPECT_EQ(again.Get<std::int64_t>(u"launches", 9), 9);
    EXPECT_EQ(again.Get<std::int32_t>(u"absent"), 0);
    EXPECT_EQ(again.initialSize(), std::filesystem::file_size(Prefs::GetPath("user-prefs", false)));
}

TEST_F(PrefsTest, DefaultWithTheWrongKindIsReturned) {
    Prefs::Data data = Prefs::Load("g");
    data.Set(u"five", u"5");
    EXPECT_EQ(data.Get<std::int32_t>(u"five", 5), 5);
    // The failed typed read leaves the stored string as it was.
    EXPECT_EQ(data[u"five"], DynamicValue(u"5"));
    EXPECT_TRUE(data[u"none"].IsNull());
}

// Each case makes one change to a group that is either without a file or holds k = 1, then checks
// the mark. On an empty map, deleting and setting an empty map leave the group clean. On a
// non-empty one, deleting even an absent key marks it. The change through GetData sets k to 2 and
// leaves no mark.
TEST_F(PrefsTest, DirtyMarks) {
    struct Case { const char* name; bool startEmpty; void (*change)(Prefs::Data&); bool dirty; } cases[] = {
        {"delete absent key, non-empty", false, [](Prefs::Data& d) { d.DeleteKey(u"absent"); }, true},
        {"delete key, empty", true, [](Prefs::Data& d) { d.DeleteKey(u"absent"); }, false},
        {"delete all, empty", true, [](Prefs::Data& d) { d.DeleteAll(); }, false},
        {"delete all, non-empty", false, [](Prefs::Data& d) { d.DeleteAll(); }, true},
        {"set empty over empty", true, [](Prefs::Data& d) { d.SetData({}); }, false},
        {"set empty over non-empty", false, [](Prefs::Data& d) { d.SetData({}); }, true},
        {"change through GetData", false, [](Prefs::Data& d) { d.GetData().Set(u"k", 2); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears away the previous case's file; otherwise a case with startEmpty would load its k.
        Prefs::Remove("g");
        // Writes the file directly, so the Data loaded next starts out clean.
        if (!c.startEmpty) Prefs::Save("g", Encoding::DynamicMap{{u"k", 1}});
        Prefs::Data data = Prefs::Load("g");
        c.change(data);
        EXPECT_EQ(data.dirty(), c.dirty);
    }
}

// Save encodes the whole map and not single changes, so one tracked change carries the untracked
// ones along: k reads back as 2, not 1.
TEST_F(PrefsTest, DeletingAnAbsentKeyRewritesTheFile) {
    Prefs::Save("g", Encoding::DynamicMap{{u"k", 1}});
    Prefs::Data data = Prefs::Load("g");
    data.GetData().Set(u"k", 2);  // not tracked
    data.DeleteKey(u"absent");   // tracked, so the untracked change is saved too
    data.Save();
    EXPECT_EQ(Prefs::Load("g").Get<std::int32_t>(u"k"), 2);
}

TEST_F(PrefsTest, DefaultGroup) {
    Prefs::Set(u"volume", 0.5f);
    EXPECT_TRUE(Prefs::HasKey(u"volume"));
    Prefs::Save();
    EXPECT_EQ(Prefs::Load("defaults").Get<float>(u"volume"), 0.5f);
    // With the file gone while the group stays loaded, a write by the next Save would show.
    std::filesystem::remove(Prefs::GetPath("defaults", false));
    Prefs::Save();  // clean: not written again
    EXPECT_TRUE(temp.Files().empty());
    // The file comes back from the map in memory, although nothing has changed since the last
    // save.
    Prefs::Save(true);
    EXPECT_THAT(temp.Files(), ElementsAre("persistent/prefs-defaults.txt"));
    EXPECT_EQ(Prefs::Get(u"volume"), DynamicValue(0.5f));
    EXPECT_EQ(Prefs::Get<float>(u"volume"), 0.5f);
    Prefs::DeleteKey(u"volume");
    EXPECT_FALSE(Prefs::HasKey(u"volume"));
}

TEST_F(PrefsTest, TemporaryGroupsLiveInTheCacheFolder) {
    Prefs::Data data = Prefs::Load("session", true);
    data.Set(u"k", true);
    data.Save();
    EXPECT_THAT(temp.Files(), ElementsAre("cache/prefs-session.txt"));
    EXPECT_TRUE(Prefs::Load("session", true).Get<bool>(u"k"));
    // The same id in the persistent folder is a different group, and it has no file here.
    EXPECT_FALSE(Prefs::Load("session", false).HasKey(u"k"));
}

TEST_F(PrefsTest, WithoutFoldersOfItsOwnGroupsLiveInTheApplicationsFolders) {
    Engine::Application::SetDataFolders(folder / "data", folder / "scratch");
    // Undoes the fixture's folders; with empty ones GetPath asks Application for its folders,
    // which were set just before.
    Prefs::SetFolders({}, {});
    Prefs::Data persistent = Prefs::Load("user-prefs");
    persistent.Set(u"device-id", u"id");
    persistent.Save();
    Prefs::Data temporary = Prefs::Load("session", true);
    temporary.Set(u"k", true);
    temporary.Save();
    // TearDown resets the folders of Prefs but not those of Application, so that is done here.
    Engine::Application::SetDataFolders({}, {});
    EXPECT_THAT(temp.Files(), ElementsAre("data/prefs-user-prefs.txt", "scratch/prefs-session.txt"));
}

TEST_F(PrefsTest, FailedWriteKeepsTheChangeForTheNextSave) {
    Prefs::Save("g", Encoding::DynamicMap{{u"k", 1}});
    Prefs::Data data = Prefs::Load("g");
    data.Set(u"k", 2);
    // Writes are refused from here until the fault is removed, so Save has to keep both the change
    // and its mark.
    Engine::FileSystem::SetWriteFaultForTesting([](const std::filesystem::path&) { return false; });
    data.Save();
    EXPECT_TRUE(data.dirty());
    EXPECT_EQ(Prefs::Load("g").Get<std::int32_t>(u"k"), 1);  // the old file is intact
    Engine::FileSystem::SetWriteFaultForTesting(nullptr);
    data.Save();
    EXPECT_FALSE(data.dirty());
    EXPECT_EQ(Prefs::Load("g").Get<std::int32_t>(u"k"), 2);
}

// Both files are read in full before they are found to hold no map, so initialSize is their byte
// count, 3 in the first case, although the group is empty.
TEST_F(PrefsTest, FilesThatAreNotAMapLoadEmpty) {
    struct Case { const char* name; std::vector<std::uint8_t> bytes; } cases[] = {
        {"too short", {1, 2, 3}},
        {"root is a list", Encoding::BinMsg::Encode(Encoding::DynamicList{1})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile("prefs-g.txt", c.bytes);
        Prefs::Data data = Prefs::Load("g");
        EXPECT_EQ(data.GetData().size(), 0u);
        EXPECT_EQ(data.initialSize(), c.bytes.size());
    }
}

// Unlike the files above, damage is not turned into an empty group: the constructor throws, so
// there is no Data that a later Save could write over the file.
TEST_F(PrefsTest, DamagedFileIsADecodeError) {
    WriteFile("prefs-g.txt", {0, 0, 0, 0, 0, 0, 0xC1, 0x21, 0x61, 0x09, 0x01});
    EXPECT_THROW(Prefs::Load("g"), Encoding::DecodeError);
}

// The typed Load works on the root itself: a list comes back as a list, asking for a map throws,
// and a missing file gives 0.
TEST_F(PrefsTest, LoadOfAnyRootKind) {
    Prefs::Save("scores", Encoding::DynamicList{1, 2});
    EXPECT_EQ(Prefs::Load<Encoding::DynamicList>("scores"), (Encoding::DynamicList{1, 2}));
    EXPECT_THROW(Prefs::Load<DynamicMap>("scores"), Encoding::ValueKindError);
    EXPECT_EQ(Prefs::Load<std::int32_t>("missing"), 0);
}

TEST_F(PrefsTest, RemoveDeletesOnlyTheFile) {
    Prefs::Data data = Prefs::Load("g");
    data.Set(u"k", 1);
    data.Save();
    Prefs::Remove("g");
    EXPECT_TRUE(temp.Files().empty());
    EXPECT_TRUE(data.HasKey(u"k"));
    Prefs::Remove("g");  // no file: nothing happens
    // Also covers the second Remove, which must not log anything for the missing file.
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(PrefsTest, IdsThatAreNotPlainFileNamesAreRefused) {
    for (const char* id : {"../escape", "a/b", "with space", "semi;colon", "..\\up"}) {
        SCOPED_TRACE(id);
        // Cleared for each id, so that a line logged for an earlier one cannot satisfy the checks
        // below.
        log.Clear();
        EXPECT_TRUE(Prefs::GetPath(id, false).empty());
        Prefs::Data data = Prefs::Load(id);
        data.Set(u"k", 1);
        data.Save();
        EXPECT_TRUE(data.dirty());
        Prefs::Save(id, DynamicValue(1));
        Prefs::Remove(id);
        EXPECT_THAT(log.messages(), ::testing::Each(HasSubstr("[Prefs] Refused group id")));
        // Each also holds for an empty list, so this makes sure that the refusal was logged at
        // all.
        EXPECT_FALSE(log.entries().empty());
    }
    EXPECT_TRUE(temp.Files().empty());
    EXPECT_FALSE(std::filesystem::exists(folder / "escape.txt"));
    // An empty id has a path, yet loading and saving under it do nothing, so no file appears
    // below.
    EXPECT_EQ(Prefs::GetPath("", false), folder / "persistent" / "prefs.txt");
    Prefs::Data empty = Prefs::Load("");
    empty.Set(u"k", 1);
    empty.Save();
    EXPECT_TRUE(temp.Files().empty());
}

// The writing side of the test below, which starts it by the name "PrefsKill.Writer"; a new name
// has to be changed there too. It uses no fixture because its folder comes from the child.
TEST(PrefsKill, Writer) {
    Engine::Testing::KillAndReload::RunWriter([](const Engine::Testing::KillAndReload::Child& child, int n) {
        Prefs::SetFolders(child.folder, child.folder);
        Prefs::Data data = Prefs::Load("progress");
        // The value carries the trial and the number of the save, so that the reader can tell
        // which save it found.
        data.Set(u"value", DynamicValue::FromUtf8(Engine::Testing::KillAndReload::Value(child.trial, n)));
        data.Save();
        ASSERT_FALSE(data.dirty());
    });
}

TEST_F(PrefsTest, SavesKilledAtRandomPointsLeaveAWholeFileAndNoTemporaryOnes) {
    const auto persistent = folder / "persistent";
    const auto summary = Engine::Testing::KillAndReload::Run("PrefsKill.Writer", persistent, [&](int trial, int completed) {
        // Loads the group afresh for each trial, since only what is on disk counts after a kill.
        const auto value = Engine::Testing::KillAndReload::Parse(Prefs::Load("progress")[u"value"].ToUtf8());
        ASSERT_TRUE(value.has_value()) << "trial " << trial << ": the value is not whole";
        EXPECT_EQ(value->first, trial);
        // A save may have reached the disk without being counted, so a later number is fine: with
        // 5 completed, 5 or 6 passes and 4 means a lost save.
        EXPECT_GE(value->second, completed);
    });
    std::cout << summary.trials << " kills, " << summary.interruptedWrites << " of them during a write\n";
}

}  // namespace
}  // namespace Utils::Storage
