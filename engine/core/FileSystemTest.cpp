/*
 * Tests FileSystem against real files in a folder of its own, cleared before and after each test.
 * Many checks count or name the entries of a folder after a call, which shows both that the target
 * is there and that no temporary file stayed behind. The write fault stands in for a failing disk,
 * and also serves as a way to run code in the middle of a write. Leftovers of killed processes are
 * imitated by creating files with names of the writer's pattern.
 */
#include "engine/core/FileSystem.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <set>

#include "engine/testing/LogCapture.h"

namespace Engine {
namespace {

class FileSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        _folder = std::filesystem::temp_directory_path() / ("curova-fs-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_folder);
    }
    void TearDown() override {
        // The fault is process-wide and would otherwise reach into the next test; it may also hold
        // references to locals of the test that set it.
        FileSystem::SetWriteFaultForTesting(nullptr);
        std::filesystem::remove_all(_folder);
    }
    std::filesystem::path _folder;
};

TEST_F(FileSystemTest, WritesCreatingFoldersAndReadsBack) {
    const auto file = _folder / "a" / "b.txt";
    ASSERT_TRUE(FileSystem::WriteAtomically(file, "hello"));
    EXPECT_EQ(FileSystem::ReadText(file), "hello");
    ASSERT_TRUE(FileSystem::WriteAtomically(file, "second"));
    EXPECT_EQ(FileSystem::ReadText(file), "second");
    // A default-constructed iterator is the end, so the distance is the number of entries: 1 means
    // the target alone.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1)
        << "no temporary file is left behind";
}

TEST_F(FileSystemTest, MissingOrUnreadableFileReadsAsNothing) {
    std::filesystem::create_directories(_folder / "folder");
    for (const auto& path : {_folder / "none", _folder / "folder"}) {
        SCOPED_TRACE(path.string());
        EXPECT_FALSE(FileSystem::ReadBytes(path).has_value());
        EXPECT_FALSE(FileSystem::ReadText(path).has_value());
    }
}

TEST_F(FileSystemTest, FailedWriteKeepsThePreviousFile) {
    const auto file = _folder / "prefs.json";
    ASSERT_TRUE(FileSystem::WriteAtomically(file, "old contents"));
    // Of the 28 bytes of new text, 14 reach the temporary file before the write fails with EIO;
    // the rename is skipped, so the target is not touched.
    FileSystem::SetWriteFaultForTesting([](const std::filesystem::path&) { return false; });
    EXPECT_FALSE(FileSystem::WriteAtomically(file, "new contents that never land"));
    EXPECT_EQ(FileSystem::ReadText(file), "old contents");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(_folder), {}), 1);
}

TEST_F(FileSystemTest, AFailedReplaceLogsItsOwnReason) {
    const auto target = _folder / "taken";
    std::filesystem::create_directories(target / "inside");  // a folder cannot be replaced by a file
    Testing::LogCapture log;
    errno = ENOSPC;  // left over from an unrelated call
    // Everything up to the rename succeeds here. The rename then fails with EISDIR, which must be
    // the logged reason in place of the stale errno.
    EXPECT_FALSE(FileSystem::WriteAtomically(target, "text"));
    EXPECT_TRUE(log.Contains(std::strerror(EISDIR))) << log.Dump();
    EXPECT_FALSE(log.Contains(std::strerror(ENOSPC))) << log.Dump();
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(_folder), {}), 1)
        << "the temporary file is removed";
}

mode_t ModeOf(const std::filesystem::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    // Drops the file type bits and keeps the permission, set-id and sticky bits.
    return info.st_mode & 07777;
}

TEST_F(FileSystemTest, OwnerOnlyWritesAndFoldersAreTheOwnersAlone) {
    const auto secret = _folder / "private" / "inner" / "secret.json";
    ASSERT_TRUE(FileSystem::WriteAtomically(secret, "token", FileSystem::Access::OwnerOnly));
    EXPECT_EQ(ModeOf(secret), 0600u);
    EXPECT_EQ(ModeOf(secret.parent_path()), 0700u);
    EXPECT_EQ(ModeOf(_folder / "private"), 0700u) << "every folder the write created";

    const auto older = _folder / "older.json";  // as a version before owner-only files wrote it
    ASSERT_TRUE(FileSystem::WriteAtomically(older, "token"));
    ASSERT_EQ(::chmod(older.c_str(), 0644), 0);
    // The new mode comes with the temporary file, which is 0600 before it is renamed over the old
    // one.
    ASSERT_TRUE(FileSystem::WriteAtomically(older, "token", FileSystem::Access::OwnerOnly));
    EXPECT_EQ(ModeOf(older), 0600u);

    // Shared modes pass through the umask, so it is fixed for the exact checks below: 022 takes
    // nothing from 0644 or 0755, while 077 would leave 0600 and 0700. It is process-wide, hence
    // restored straight after the write.
    const mode_t mask = ::umask(022);
    ASSERT_TRUE(FileSystem::WriteAtomically(_folder / "shared" / "picture.png", "png"));
    ::umask(mask);
    EXPECT_EQ(ModeOf(_folder / "shared" / "picture.png"), 0644u);
    EXPECT_EQ(ModeOf(_folder / "shared"), 0755u);
}

TEST_F(FileSystemTest, CreatesFoldersWithTheirModeAndLeavesThoseThatExist) {
    ASSERT_TRUE(FileSystem::WriteAtomically(_folder / "file", "x"));
    std::filesystem::create_directories(_folder / "open");
    ASSERT_EQ(::chmod((_folder / "open").c_str(), 0755), 0);

    EXPECT_TRUE(FileSystem::CreateFolders(_folder / "open" / "data" / "app", FileSystem::Access::OwnerOnly));
    EXPECT_EQ(ModeOf(_folder / "open"), 0755u);
    EXPECT_EQ(ModeOf(_folder / "open" / "data"), 0700u);
    EXPECT_EQ(ModeOf(_folder / "open" / "data" / "app"), 0700u);
    EXPECT_TRUE(FileSystem::CreateFolders(_folder / "open" / "data" / "app", FileSystem::Access::OwnerOnly));

    Testing::LogCapture log;
    // Here mkdir() reports EEXIST and the final stat() finds no folder; in the next call mkdir()
    // itself fails, because a plain file is part of the path.
    EXPECT_FALSE(FileSystem::CreateFolders(_folder / "file"));
    EXPECT_FALSE(FileSystem::CreateFolders(_folder / "file" / "below"));
    EXPECT_EQ(log.Count(LogLevel::Error, "[FileSystem] Cannot create"), 2) << log.Dump();
}

// What a process killed during writes leaves: temporary files of the writer's own pattern.
void Touch(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "partial";
}

std::set<std::string> NamesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

TEST_F(FileSystemTest, TemporaryFileNamesAreRecognisedByTheirWholePattern) {
    struct Case {
        const char* name;
        bool temporary;
    } cases[] = {
        {".prefs.json.tmp123-0", true}, {".a.tmp1-22", true},        {".x.tmp.tmp5-6", true},
        {"prefs.json.tmp123-0", false}, {".prefs.json.tmp123", false}, {".prefs.json.tmp-1", false},
        {".prefs.json.tmp1-", false},   {".tmp1-2", false},            {".prefs.json.tmp1-2x", false},
        {"notes.txt", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FileSystem::IsTemporaryFileName(c.name), c.temporary);
    }
}

TEST_F(FileSystemTest, StrayTemporariesGoOnlyWhenTheyAreOursInThatFolderAndOfTheNamedTargets) {
    for (const char* name : {".save_a.tmp41-0", ".save_b.tmp41-1", ".other.tmp41-2", "save_a", "save_a.tmp41-3",
                             ".save_a.tmp", "readme.txt"}) {
        Touch(_folder / name);
    }
    Touch(_folder / "inner" / ".save_a.tmp41-4");
    std::filesystem::create_directories(_folder / ".save_c.tmp41-5");  // a folder is not ours

    // Only .save_a.tmp41-0 and .save_b.tmp41-1 go. The other save names lack the leading dot or
    // the numbers, or belong to a folder, and the sweep does not enter "inner".
    FileSystem::RemoveStrayTemporaries(_folder, "save_");
    EXPECT_EQ(NamesIn(_folder), (std::set<std::string>{".other.tmp41-2", "save_a", "save_a.tmp41-3", ".save_a.tmp",
                                                       "readme.txt", "inner", ".save_c.tmp41-5"}));
    EXPECT_TRUE(std::filesystem::exists(_folder / "inner" / ".save_a.tmp41-4"));

    // The default prefix is empty and matches every target name.
    FileSystem::RemoveStrayTemporaries(_folder);
    EXPECT_FALSE(std::filesystem::exists(_folder / ".other.tmp41-2"));
}

TEST_F(FileSystemTest, AWriteRemovesWhatInterruptedWritesOfItsTargetLeft) {
    Touch(_folder / ".prefs.json.tmp7-0");
    Touch(_folder / ".prefs.json.tmp8-3");
    Touch(_folder / ".cache.bin.tmp7-1");
    // The sweep after the rename takes the target's own name as prefix, so both prefs.json
    // leftovers go, whatever process id they carry, and that of cache.bin stays.
    ASSERT_TRUE(FileSystem::WriteAtomically(_folder / "prefs.json", "{}"));
    EXPECT_EQ(NamesIn(_folder), (std::set<std::string>{"prefs.json", ".cache.bin.tmp7-1"}));
}

TEST_F(FileSystemTest, ASweepSparesTheTemporaryFileOfAWriteInFlight) {
    const auto file = _folder / "prefs.json";
    std::set<std::string> duringWrite;
    // The fault runs once the temporary file is open but before its contents are written, so the
    // folder holds that file alone. Sweeping from inside the fault cannot deadlock, since a sweep
    // locks only the in-flight registry.
    FileSystem::SetWriteFaultForTesting([&](const std::filesystem::path&) {
        FileSystem::RemoveStrayTemporaries(_folder);  // as another thread's store would, mid-write
        duringWrite = NamesIn(_folder);
        return true;
    });
    ASSERT_TRUE(FileSystem::WriteAtomically(file, "contents"));
    ASSERT_EQ(duringWrite.size(), 1u);
    EXPECT_TRUE(FileSystem::IsTemporaryFileName(*duringWrite.begin()));
    EXPECT_EQ(FileSystem::ReadText(file), "contents");
}

TEST_F(FileSystemTest, ReportsFreeSpace) {
    const auto free = FileSystem::FreeSpaceMegabytes(std::filesystem::temp_directory_path());
    ASSERT_TRUE(free.has_value());
    // Zero is a valid answer, for a disk with less than one megabyte free.
    EXPECT_GE(*free, 0);
}

}  // namespace
}  // namespace Engine
