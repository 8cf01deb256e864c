/*
 * Checks the start-up facts against real preference files in a temporary folder, and the country
 * lookups against a fake bridge and a chosen locale. A new TestWorld stands for a new start: the
 * state held per world begins empty, while the files of the folder stay. Comparing the file's
 * bytes before and after Load shows whether anything was written.
 */
#include "utils/device/DeviceProperties.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/FileSystem.h"
#include "engine/crypto/Guid.h"
#include "engine/testing/FakeDeviceBridge.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/ScopedEnvironment.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "utils/device/CountryName.h"
#include "utils/device/CountryTable.h"
#include "utils/storage/Prefs.h"

namespace Utils::DeviceData {
namespace {

// Preferences in a temporary folder; each start is a world of its own.
class DevicePropertiesTest : public ::testing::Test {
protected:
    DevicePropertiesTest() { Storage::Prefs::SetFolders(_folder.path(), _folder.path()); }
    // Runs before _folder is destroyed, so the preferences no longer point at the temporary folder
    // when it goes.
    ~DevicePropertiesTest() override { Storage::Prefs::SetFolders({}, {}); }

    std::filesystem::path GroupFile() const { return Storage::Prefs::GetPath("user-prefs", false); }

    Engine::Testing::TempFolder _folder;
};

TEST_F(DevicePropertiesTest, TheDeviceIdIsMadeOnTheFirstStartAndReadOnTheNext) {
    // Declared outside the block, as the references the accessors return do not outlive the first
    // world.
    std::string first, firstAndroid;
    {
        Engine::Testing::TestWorld start;
        EXPECT_EQ(DeviceProperties::deviceId(), "") << "empty until loaded";
        DeviceProperties::Load();
        first = DeviceProperties::deviceId();
        firstAndroid = DeviceProperties::androidId();
    }
    EXPECT_TRUE(Engine::Crypto::Guid::IsWellFormed(first));
    const auto written = Engine::FileSystem::ReadBytes(GroupFile());
    ASSERT_TRUE(written.has_value()) << "saved at once";
    // A GUID is plain ASCII, so widening it character by character gives the same text in UTF-16.
    EXPECT_EQ(Storage::Prefs::Load("user-prefs").Get<std::u16string>(u"device-id"),
              std::u16string(first.begin(), first.end()));

    Engine::Testing::TestWorld next;
    DeviceProperties::Load();
    EXPECT_EQ(DeviceProperties::deviceId(), first);
    // The stored id was found, so SetDeviceID returned without reaching Save.
    EXPECT_EQ(Engine::FileSystem::ReadBytes(GroupFile()), written) << "nothing saved on the next start";
    // androidId comes from a fresh GUID in each Load, so it matches neither the stored id nor the
    // one of the first start.
    EXPECT_NE(DeviceProperties::androidId(), first);
    EXPECT_NE(DeviceProperties::androidId(), firstAndroid);
    EXPECT_TRUE(Engine::Crypto::Guid::IsWellFormed(DeviceProperties::androidId()));
    EXPECT_EQ(DeviceProperties::idfa(), "");
    EXPECT_EQ(DeviceProperties::idfv(), "");
}

TEST_F(DevicePropertiesTest, AStoredIdThatIsNotTextIsNeitherUsedNorReplaced) {
    Storage::Prefs::Data prefs("user-prefs", false);
    // The key exists but holds a number, so SetDeviceID passes its HasKey branch and must then
    // turn the entry down by its type.
    prefs.Set(u"device-id", std::int32_t{7});
    prefs.Save();
    const auto before = Engine::FileSystem::ReadBytes(GroupFile());
    Engine::Testing::TestWorld start;
    DeviceProperties::Load();
    EXPECT_TRUE(Engine::Crypto::Guid::IsWellFormed(DeviceProperties::deviceId()));
    // The id made for this run is kept in memory only, and the number 7 stays in the file.
    EXPECT_EQ(Engine::FileSystem::ReadBytes(GroupFile()), before);
}

TEST_F(DevicePropertiesTest, ADamagedGroupFileIsKeptAndTheRunGetsAnIdOfItsOwn) {
    // Bytes that fail to decode, which makes Load catch a DecodeError and go on without
    // preferences.
    const std::string damaged = "not a message at all, but long enough to be read as one";
    ASSERT_TRUE(Engine::FileSystem::WriteAtomically(GroupFile(), damaged));
    Engine::Testing::TestWorld start;
    Engine::Testing::LogCapture log;
    DeviceProperties::Load();
    EXPECT_TRUE(Engine::Crypto::Guid::IsWellFormed(DeviceProperties::deviceId()));
    // Exactly one error line, although Load still fills the other properties after the failure.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[DeviceProperties]"), 1);
    EXPECT_EQ(Engine::FileSystem::ReadText(GroupFile()), damaged);
}

TEST_F(DevicePropertiesTest, TheCountryIsTheTableNameOfTheReportedCode) {
    Engine::Testing::ScopedEnvironment locale("LC_ALL", "de_DE.UTF-8");  // asked only when the bridge cannot tell
    struct Case {
        std::optional<std::string> code;
        std::optional<std::string> name;
    } cases[] = {
        {"GB", "United Kingdom"}, {"US", "United States"}, {"CI", "Côte d'Ivoire"}, {"XK", std::nullopt},
        {"", std::nullopt},       {"gb", std::nullopt},    {"us", std::nullopt},     {std::nullopt, "Germany"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.value_or("(none)"));
        Engine::Testing::TestWorld start;
        // The fake goes in after the world is made and before Load, which asks the current bridge
        // for the code.
        Engine::Testing::FakeDeviceBridge::Install().country = c.code;
        DeviceProperties::Load();
        EXPECT_EQ(DeviceProperties::deviceCountry(), c.name);
        EXPECT_EQ(CountryName().GetCountryName(), c.name);
    }
}

TEST(CountryName, WithoutTheBridgeTheLocaleRegionIsLookedUp) {
    struct Case {
        std::optional<std::string> locale;
        // "en_us" shows that the region is upper-cased before the lookup. "xx_QQ" names a region
        // the table lacks, and "C.UTF-8" names none; both end as "Unknown".
        const char* name;
    } cases[] = {{"de_DE.UTF-8", "Germany"}, {"en_us", "United States"}, {"xx_QQ.UTF-8", "Unknown"},
                 {"C.UTF-8", "Unknown"},     {std::nullopt, "Unknown"}};
    // LC_MESSAGES and LANG can name a locale too, so they are cleared to let LC_ALL alone decide
    // each case.
    Engine::Testing::ScopedEnvironment messages("LC_MESSAGES", std::nullopt);
    Engine::Testing::ScopedEnvironment lang("LANG", std::nullopt);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.value_or("(none)"));
        Engine::Testing::ScopedEnvironment all("LC_ALL", c.locale);
        Engine::Testing::TestWorld start;
        Engine::Testing::FakeDeviceBridge::Install().country = std::nullopt;
        EXPECT_EQ(CountryName().GetCountryNameSimple(), c.name);
        // With no code from the bridge, GetCountryName must give the same answer as the simple
        // lookup, "Unknown" included and never none.
        EXPECT_EQ(CountryName().GetCountryName(), c.name);
    }
}

TEST(CountryTable, HoldsEveryAssignedCodeOnceWithItsStandardName) {
    // The sets drop duplicates, so sizes equal to the row count prove that no code and no name
    // occurs twice.
    std::set<std::string_view> codes, names;
    for (const CountryTable::Row& row : CountryTable::rows()) {
        EXPECT_EQ(row.code.size(), 2u);
        codes.insert(row.code);
        names.insert(row.name);
    }
    EXPECT_EQ(CountryTable::rows().size(), 249u);
    EXPECT_EQ(codes.size(), 249u);
    EXPECT_EQ(names.size(), 249u);
    // The rows are ordered by name, so the ends are Afghanistan and Zimbabwe rather than the first
    // and last codes.
    EXPECT_EQ(CountryTable::rows().front().code, "AF");
    EXPECT_EQ(CountryTable::rows().back().code, "ZW");
    struct Case {
        const char* code;
        // Names whose exact form is easy to get wrong: accents, inverted word order, and forms in
        // brackets.
        const char* name;
    } telling[] = {
        {"AX", "Åland Islands"},
        {"BO", "Bolivia, Plurinational State of"},
        {"BQ", "Bonaire, Sint Eustatius and Saba"},
        {"BN", "Brunei Darussalam"},
        {"CV", "Cape Verde"},
        {"CD", "Congo, the Democratic Republic of the"},
        {"CI", "Côte d'Ivoire"},
        {"CW", "Curaçao"},
        {"CZ", "Czech Republic"},
        {"FK", "Falkland Islands (Malvinas)"},
        {"VA", "Holy See (Vatican City State)"},
        {"IR", "Iran, Islamic Republic of"},
        {"KP", "Korea, Democratic People's Republic of"},
        {"KR", "Korea, Republic of"},
        {"LA", "Lao People's Democratic Republic"},
        {"MO", "Macao"},
        {"MK", "Macedonia, the Former Yugoslav Republic of"},
        {"FM", "Micronesia, Federated States of"},
        {"MD", "Moldova, Republic of"},
        {"PS", "Palestine, State of"},
        {"RE", "Réunion"},
        {"RU", "Russian Federation"},
        {"BL", "Saint Barthélemy"},
        {"SH", "Saint Helena, Ascension and Tristan da Cunha"},
        {"MF", "Saint Martin (French part)"},
        {"SX", "Sint Maarten (Dutch part)"},
        {"SZ", "Swaziland"},
        {"SY", "Syrian Arab Republic"},
        {"TW", "Taiwan, Province of China"},
        {"TZ", "Tanzania, United Republic of"},
        {"TR", "Turkey"},
        {"GB", "United Kingdom"},
        {"US", "United States"},
        {"VE", "Venezuela, Bolivarian Republic of"},
        {"VN", "Viet Nam"},
        {"VG", "Virgin Islands, British"},
        {"VI", "Virgin Islands, U.S."},
        {"DE", "Germany"},
    };
    for (const Case& c : telling) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(CountryTable::NameOf(c.code), c.name);
    }
    // NameOf does not change the case itself; a caller with lower-case input has to convert it
    // first.
    EXPECT_EQ(CountryTable::NameOf("us"), std::nullopt);
}

}  // namespace
}  // namespace Utils::DeviceData
