#include "services/account/Detail/DirectoryListing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/FileSystem.h"
#include "engine/testing/TempFolder.h"

namespace iOSKeychain::Detail {
namespace {

TEST(DirectoryListing, ListsBreadthFirstWithoutFollowingLinks) {
    Engine::Testing::TempFolder folder;
    for (const char* path : {"a/a1/a11", "a/a2", "b/b1", "c"}) std::filesystem::create_directories(folder / path);
    ASSERT_TRUE(Engine::FileSystem::WriteAtomically(folder / "a/file", "not a folder"));
    std::filesystem::create_directory_symlink(folder.path(), folder / "b/b1/loop");

    const auto depthOf = [&](const std::filesystem::path& path) {
        const auto relative = path.lexically_relative(folder.path());
        return std::distance(relative.begin(), relative.end());
    };
    const auto all = GetDirectories(folder.path(), SearchOption::AllDirectories);
    ASSERT_EQ(all.size(), 7u);
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end(), [&](const auto& x, const auto& y) { return depthOf(x) < depthOf(y); }))
        << "every folder comes after the folders above it";
    EXPECT_EQ(all.back(), folder / "a/a1/a11");

    auto top = GetDirectories(folder.path(), SearchOption::TopDirectoryOnly);
    std::sort(top.begin(), top.end());
    EXPECT_EQ(top, (std::vector<std::filesystem::path>{folder / "a", folder / "b", folder / "c"}));
    EXPECT_TRUE(GetDirectories(folder / "missing", SearchOption::AllDirectories).empty());
    EXPECT_EQ(LastPathSegment(folder / "a/a1"), "a1");
}

TEST(DirectoryListing, AnyOtherSearchOptionIsAnArgumentError) {
    try {
        GetDirectories(std::filesystem::temp_directory_path(), static_cast<SearchOption>(2));
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("searchOption"), std::string::npos);
    }
}

}  // namespace
}  // namespace iOSKeychain::Detail
