#include "engine/core/FileSystem.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/testing/LogCapture.h"

namespace Engine {
namespace {

class FileSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        _folder = std::filesystem::temp_directory_path() / ("curova-fs-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_folder);
    }
    void TearDown() override {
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
    EXPECT_FALSE(FileSystem::WriteAtomically(target, "text"));
    EXPECT_TRUE(log.Contains(std::strerror(EISDIR))) << log.Dump();
    EXPECT_FALSE(log.Contains(std::strerror(ENOSPC))) << log.Dump();
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(_folder), {}), 1)
        << "the temporary file is removed";
}

TEST_F(FileSystemTest, ReportsFreeSpace) {
    const auto free = FileSystem::FreeSpaceMegabytes(std::filesystem::temp_directory_path());
    ASSERT_TRUE(free.has_value());
    EXPECT_GE(*free, 0);
}

}  // namespace
}  // namespace Engine
