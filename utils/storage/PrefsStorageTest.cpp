/*
 * Exercises the typed store against a PlayerPrefs file in a temporary folder. Entries are looked
 * at from both sides, through the store and as raw PlayerPrefs text, so a test can plant text the
 * store would not write itself. The tests cover the stored JSON forms, blank and null entries,
 * separation by prefix, and saves that fail before or after the entry is set.
 */
#include "utils/storage/PrefsStorage.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/core/FileSystem.h"
#include "engine/platform/PlayerPrefsStore.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "engine/json/JsonError.h"
#include "utils/storage/Detail/StorageRecords.h"

namespace Utils::Storage {
namespace {

using Engine::PlayerPrefs;
using Engine::Text::JsonError;
using namespace Testing;

// PlayerPrefs is shared by the whole process, so each test points it at a file in its own folder
// and sees no entries of another test.
class PrefsStorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterStorageRecords();
        PlayerPrefs::UseStore(Engine::PlayerPrefsStore::AtFile(_folder / "PlayerPrefs.json"));
    }
    // The last test leaves a write fault installed; clearing it here also covers a test that ends
    // early.
    void TearDown() override { Engine::FileSystem::SetWriteFaultForTesting(nullptr); }

    Engine::Testing::TempFolder _folder;
    Engine::Testing::TestWorld _world;
};

// Each case is saved once, then checked as raw text, for existence, by loading and for having
// reached the disk. A stored false must count as existing because IsExists looks at the text, and
// "false" is not blank.
TEST_F(PrefsStorageTest, StoredFormsReadBack) {
    struct Case {
        const char* name;
        std::string prefix;
        std::function<void(PrefsStorage&)> save;
        std::function<bool(const PrefsStorage&)> loadsBack;
        std::string text;
    } cases[] = {
        {"int", "user", [](PrefsStorage& s) { s.Save("count", 5); },
         [](const PrefsStorage& s) { return s.Load<int>("count") == 5; }, "5"},
        {"false still exists", "user", [](PrefsStorage& s) { s.Save("count", false); },
         [](const PrefsStorage& s) { return s.Load<bool>("count") == false; }, "false"},
        {"record with a derived member", "user",
         [](PrefsStorage& s) {
             // Pet is declared with a base type and holds a Dog, so the text needs a "$type"
             // marker to bring a Dog back. The owner is the root and carries no marker.
             Owner owner;
             owner.Level = 2;
             auto dog = std::make_shared<Dog>();
             dog->Name = "Rex";
             dog->Tricks = 3;
             owner.Pet = dog;
             s.Save("count", owner);
         },
         [](const PrefsStorage& s) {
             const Owner owner = s.Load<Owner>("count");
             // Null when the load did not create a Dog, which would mean that the marker was not
             // followed.
             const auto* dog = dynamic_cast<const Dog*>(owner.Pet.get());
             return owner.Level == 2 && dog != nullptr && dog->Name == "Rex" && dog->Tricks == 3;
         },
         R"({"Level":2,"Pet":{"$type":"Tests.Dog","Name":"Rex","Tricks":3}})"},
        {"empty prefix", "",
         [](PrefsStorage& s) {
             s.Save("count", std::vector<int>{1, 2});
         },
         [](const PrefsStorage& s) {
             return s.Load<std::vector<int>>("count") == std::vector<int>{1, 2};
         },
         "[1,2]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrefsStorage storage(c.prefix);
        c.save(storage);
        // The dot is part of the key even without a prefix: the last case reads ".count".
        EXPECT_EQ(PlayerPrefs::GetString(c.prefix + ".count"), c.text);
        EXPECT_TRUE(storage.IsExists("count"));
        EXPECT_TRUE(c.loadsBack(storage));
        EXPECT_FALSE(PlayerPrefs::store().hasUnsavedChanges()) << "every save reaches the disk";
    }
}

TEST_F(PrefsStorageTest, BlankMeansAbsentAndNullDeletes) {
    PrefsStorage storage("user");
    EXPECT_FALSE(storage.IsExists("never"));
    EXPECT_THROW(storage.Load<int>("never"), JsonError) << "a plain value needs an entry";
    // The same missing entry that makes int throw reads as empty here, because optional can
    // express absence.
    EXPECT_EQ(storage.Load<std::optional<Owner>>("never"), std::nullopt);
    // Written past the store: the preference exists, but three spaces count as no entry.
    PlayerPrefs::SetString("user.blank", "   ");
    EXPECT_FALSE(storage.IsExists("blank"));

    storage.Save("list", std::optional<std::vector<int>>(std::vector<int>{4}));
    ASSERT_TRUE(storage.IsExists("list"));
    // The empty optional must remove the preference itself. HasKey shows that, while IsExists
    // would also be false for an entry left blank.
    storage.Save("list", std::optional<std::vector<int>>());
    EXPECT_FALSE(PlayerPrefs::HasKey("user.list"));
    EXPECT_FALSE(storage.Load<std::optional<std::vector<int>>>("list").has_value());

    // Valid JSON, but Level takes a number, so the strict read has to throw instead of leaving a
    // default.
    PlayerPrefs::SetString("user.bad", R"({"Level":"high"})");
    EXPECT_THROW(storage.Load<Owner>("bad"), JsonError);
    PlayerPrefs::SetString("user.bad", R"({"Pet":{"$type":"Tests.Unregistered","Name":"x"}})");
    EXPECT_THROW(storage.Load<Owner>("bad"), JsonError) << "markers resolve only through registered types";
}

// The stores a and b write the separate preferences "a.key" and "b.key". alsoA composes "a.key" as
// well, so it reads the 1 that a saved.
TEST_F(PrefsStorageTest, PrefixesAreIsolated) {
    PrefsStorage a("a");
    PrefsStorage b("b");
    PrefsStorage alsoA("a");
    a.Save("key", 1);
    b.Save("key", 2);
    EXPECT_EQ(a.Load<int>("key"), 1);
    EXPECT_EQ(b.Load<int>("key"), 2);
    EXPECT_EQ(alsoA.Load<int>("key"), 1) << "stores of one prefix share their entries";
}

// Covers both places where Save can fail: while the text is built, when nothing is stored, and
// when the preferences are written to disk.
TEST_F(PrefsStorageTest, AFailedSavePrintsTheErrorAndThrowsIt) {
    PrefsStorage storage("user");
    Owner owner;
    // A Cat as the pet makes the serialiser throw, which happens before SetString is reached.
    owner.Pet = std::make_shared<Cat>();
    ::testing::internal::CaptureStdout();
    EXPECT_THROW(storage.Save("owner", owner), JsonError);
    std::string printed = ::testing::internal::GetCapturedStdout();
    // Searching backwards from position 0 can match only at the start, so this tests how the
    // output begins.
    EXPECT_EQ(printed.rfind("Storage exception: Engine.Text.JsonError: ", 0), 0u) << printed;
    EXPECT_FALSE(storage.IsExists("owner")) << "nothing stored";

    // From here on each file write is refused: the value 1 serialises, but SavePreferences throws.
    Engine::FileSystem::SetWriteFaultForTesting([](const std::filesystem::path&) { return false; });
    ::testing::internal::CaptureStdout();
    EXPECT_THROW(storage.Save("count", 1), std::runtime_error);
    printed = ::testing::internal::GetCapturedStdout();
    // The type name is printed with dots between its scopes, so std::runtime_error appears as
    // std.runtime_error.
    EXPECT_NE(
        printed.find(
            "Storage exception: std.runtime_error: [PrefsStorage] The preferences could not be written"),
        std::string::npos)
        << printed;
}

}  // namespace
}  // namespace Utils::Storage
