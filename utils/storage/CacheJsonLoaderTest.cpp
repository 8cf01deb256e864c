/*
 * Tests save values through CacheJsonLoader into a fresh folder and load them back, checking what
 * onUpdate receives and which files appear. The fixture's Load collects the callback's values in a
 * vector, so no call can be told from a call with a default value. Failures come from damaged
 * bytes, a write fault hook, refused keys and a writer that is killed while saving.
 */
#include "utils/storage/CacheJsonLoader.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <iostream>
#include <optional>

#include "engine/core/FileSystem.h"
#include "engine/testing/KillAndReload.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolder.h"
#include "utils/encoding/BOR.h"
#include "utils/encoding/CodecError.h"

namespace Utils::Storage {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct Level {
    int a = 0;
    std::string b;
    bool operator==(const Level&) const = default;
};
// Must stay in Level's namespace, where nlohmann finds the generated functions by
// argument-dependent lookup.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Level, a, b)

class CacheJsonLoaderTest : public ::testing::Test {
protected:
    // Loads key as T and returns every value onUpdate received.
    template <class T>
    std::vector<T> Load(const CacheJsonLoader& loader, std::string_view key) {
        std::vector<T> received;
        loader.LoadLocalData<T>(key, [&](T value) { received.push_back(std::move(value)); });
        return received;
    }

    Engine::Testing::TempFolder temp;
    // Initialised from temp, so temp must stay declared before it.
    const std::filesystem::path& folder = temp.path();
    Engine::Testing::LogCapture log;
};

TEST_F(CacheJsonLoaderTest, SavedDataLoadsBackOnce) {
    CacheJsonLoader loader("cache", folder);
    loader.SaveDataInCacheFile("level", Level{1, "x"});
    EXPECT_THAT(temp.Files(), ElementsAre("cache/level_data.bor"));
    EXPECT_THAT(Load<Level>(loader, "level"), ElementsAre(Level{1, "x"}));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "files"));
}

TEST_F(CacheJsonLoaderTest, NeverSavedKeyCallsNothing) {
    CacheJsonLoader loader("cache", folder);
    EXPECT_TRUE(Load<Level>(loader, "level").empty());
}

TEST_F(CacheJsonLoaderTest, NumbersAndNestingComeBackTheSame) {
    CacheJsonLoader loader("cache", folder);
    // 2147483647 is the largest Int32. 1099511627776 (2^40) and 4000000000 do not fit and are
    // stored as Float64, which holds both exactly; nlohmann compares integers and floats by value,
    // so the documents still match.
    nlohmann::json data = {
        {"small", 5}, {"negative", -7}, {"int32", 2147483647}, {"beyond32", 1099511627776LL}, {"unsigned", 4000000000u},
        {"float", 0.1}, {"tiny", 1e-300}, {"text", "Grüße"}, {"none", nullptr}, {"flag", false},
        {"list", {1, "two", {{"three", 3}}}}, {"empty", nlohmann::json::object()},
    };
    loader.SaveDataInCacheFile("doc", data);
    auto received = Load<nlohmann::json>(loader, "doc");
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], data) << received[0].dump();
}

TEST_F(CacheJsonLoaderTest, RootThatIsNotAMapGivesTheEmptyValue) {
    CacheJsonLoader loader("cache", folder);
    loader.SaveDataInCacheFile("list", std::vector<int>{1, 2});
    // The list root reaches LoadLocalData as a null json, so onUpdate is called once with Level{}
    // (a = 0, b empty). A key that was never saved would give no call.
    EXPECT_THAT(Load<Level>(loader, "list"), ElementsAre(Level{}));
}

TEST_F(CacheJsonLoaderTest, DamagedFileIsADecodeError) {
    CacheJsonLoader loader("cache", folder);
    // Asserted because without the file Load would return an empty vector and throw nothing.
    ASSERT_TRUE(Engine::FileSystem::WriteAtomically(folder / "cache" / "bad_data.bor", std::vector<std::uint8_t>{0, 0xC1, 0x41}));
    EXPECT_THROW(Load<Level>(loader, "bad"), Encoding::DecodeError);
}

TEST_F(CacheJsonLoaderTest, FailedWriteKeepsTheOldFile) {
    CacheJsonLoader loader("cache", folder);
    loader.SaveDataInCacheFile("level", Level{1, "x"});
    Engine::FileSystem::SetWriteFaultForTesting([](const std::filesystem::path&) { return false; });
    loader.SaveDataInCacheFile("level", Level{2, "y"});
    // This fixture has no TearDown that clears the hook, so it is reset here before later writes.
    Engine::FileSystem::SetWriteFaultForTesting(nullptr);
    EXPECT_THAT(Load<Level>(loader, "level"), ElementsAre(Level{1, "x"}));
    EXPECT_FALSE(log.entries().empty());
}

TEST_F(CacheJsonLoaderTest, KeysThatAreNotPlainFileNamesAreRefused) {
    CacheJsonLoader loader("cache", folder);
    for (const char* key : {"../../escape", "a/b", "", "x y"}) {
        SCOPED_TRACE(key);
        log.Clear();
        loader.SaveDataInCacheFile(key, Level{1, "x"});
        EXPECT_TRUE(Load<Level>(loader, key).empty());
        // One line comes from the save and one from the load; the Clear above keeps earlier rounds
        // out of the count.
        EXPECT_THAT(log.messages(), ElementsAre(HasSubstr("[CacheJsonLoader] Refused key"), HasSubstr("[CacheJsonLoader] Refused key")));
    }
    EXPECT_TRUE(temp.Files().empty());
}

TEST(CacheJsonLoaderKill, Writer) {
    std::optional<CacheJsonLoader> loader;
    Engine::Testing::KillAndReload::RunWriter([&](const Engine::Testing::KillAndReload::Child& child, int n) {
        // The folder is only known once the callback runs, so the loader is built on the first
        // write and then reused.
        if (!loader) loader.emplace("cache", child.folder);
        loader->SaveDataInCacheFile("level", nlohmann::json{{"value", Engine::Testing::KillAndReload::Value(child.trial, n)}});
    });
}

TEST_F(CacheJsonLoaderTest, SavesKilledAtRandomPointsLeaveAWholeFileAndNoTemporaryOnes) {
    const auto summary = Engine::Testing::KillAndReload::Run("CacheJsonLoaderKill.Writer", folder, [&](int trial, int completed) {
        const CacheJsonLoader reopened("cache", folder);
        const std::vector<nlohmann::json> loaded = Load<nlohmann::json>(reopened, "level");
        ASSERT_EQ(loaded.size(), 1u) << "trial " << trial;
        const auto value = Engine::Testing::KillAndReload::Parse(loaded.front().value("value", ""));
        ASSERT_TRUE(value.has_value()) << "trial " << trial << ": the value is not whole";
        EXPECT_EQ(value->first, trial);
        // A later write may have landed before the kill: with completed = 5, a stored 5 or 6
        // passes and 4 means a finished save was lost.
        EXPECT_GE(value->second, completed);
    });
    std::cout << summary.trials << " kills, " << summary.interruptedWrites << " of them during a write\n";
}

}  // namespace
}  // namespace Utils::Storage
