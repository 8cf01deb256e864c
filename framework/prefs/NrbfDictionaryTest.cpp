/*
 * Checks the dictionary's writer and reader against a stored sample file and against damaged
 * copies of it. Golden loads the sample, GoldenPrefs builds the same content through SavedPrefs,
 * and Replace edits the bytes for the cases that need another shape. Because the edits search for
 * exact byte sequences, changing the sample means revisiting the patterns as well.
 */
#include "framework/prefs/Detail/NrbfDictionary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/FileSystem.h"

namespace Quen::SimpleIoC::AutoPrefs::Detail {
namespace {

// The path comes from __FILE__, so the source tree must still be where it was compiled when the
// test runs.
std::vector<std::uint8_t> Golden() {
    return Engine::FileSystem::ReadBytes(std::filesystem::path(__FILE__).parent_path() /
                                         "TestData/dictionary.nrbf")
        .value();
}

// The dictionary of TestData/dictionary.nrbf: five keys of every kind, "level" set twice.
SavedPrefs GoldenPrefs() {
    SavedPrefs prefs = SavedPrefs::WithCapacity(100);
    prefs.Set("music", true);
    prefs.Set("level", 5);
    prefs.Set("volume", 0.5f);
    prefs.Set("name", std::string("Rex"));
    prefs.Set("none", std::monostate{});
    // The second "level" replaces the 5 in place, so the entry stays second in order. Six Sets
    // thus leave five entries and version 6.
    prefs.Set("level", 6);
    return prefs;
}

// Replaces the first match only, and `to` may differ in length from `from`. A missing pattern
// fails the test by name instead of leaving the bytes silently unedited.
void Replace(std::vector<std::uint8_t>& bytes, const std::string& from, const std::string& to) {
    auto at = std::search(bytes.begin(), bytes.end(), from.begin(), from.end());
    ASSERT_NE(at, bytes.end()) << from;
    // Taken before the erase, which invalidates `at`.
    const auto offset = at - bytes.begin();
    bytes.erase(at, at + static_cast<std::ptrdiff_t>(from.size()));
    bytes.insert(bytes.begin() + offset, to.begin(), to.end());
}

TEST(NrbfDictionary, WritesTheGoldenBytesAndReadsThemBack) {
    EXPECT_EQ(WriteNrbfDictionary(GoldenPrefs()), Golden());
    const SavedPrefs read = ReadNrbfDictionary(Golden());
    EXPECT_EQ(read.entries(), GoldenPrefs().entries());
    EXPECT_EQ(read.version(), 6);
    // 107 is the first listed prime not below the requested 100, and five entries never fill it.
    EXPECT_EQ(read.hashSize(), 107);
    EXPECT_EQ(WriteNrbfDictionary(read), Golden()) << "a file read and written again is unchanged";
}

TEST(NrbfDictionary, TheHashTableGrowsAsTheDictionaryDoes) {
    SavedPrefs prefs = SavedPrefs::WithCapacity(100);
    // The keys are all different, so these inserts fill the 107 places exactly without growing the
    // table.
    for (int i = 0; i < 107; ++i) prefs.Set("k" + std::to_string(i), i);
    EXPECT_EQ(prefs.hashSize(), 107);
    // The 108th key finds the table full, and doubling 107 to 214 leads to the prime 239.
    prefs.Set("k107", 107);
    EXPECT_EQ(prefs.hashSize(), 239);
    const SavedPrefs read = ReadNrbfDictionary(WriteNrbfDictionary(prefs));
    EXPECT_EQ(read.hashSize(), 239);
    EXPECT_EQ(read.version(), 108);
    EXPECT_EQ(read.entries().size(), 108u);
}

TEST(NrbfDictionary, TheOlderLibraryVersionReadsAsWell) {
    std::vector<std::uint8_t> bytes = Golden();
    std::string text(bytes.begin(), bytes.end());
    for (std::size_t at = text.find("Version=4"); at != std::string::npos; at = text.find("Version=4", at))
        text[at + 8] = '2';
    // Only the entries are compared, since the edited bytes differ from the sample by design.
    EXPECT_EQ(ReadNrbfDictionary(std::vector<std::uint8_t>(text.begin(), text.end())).entries(),
              GoldenPrefs().entries());
}

TEST(NrbfDictionary, EveryTruncationIsRefused) {
    const std::vector<std::uint8_t> golden = Golden();
    // Runs from empty input up to one byte short of the whole, so a cut inside any record is
    // covered.
    for (std::size_t size = 0; size < golden.size(); ++size) {
        EXPECT_THROW(ReadNrbfDictionary(std::span(golden).first(size)), NrbfError) << "size " << size;
    }
}

TEST(NrbfDictionary, OtherShapesAreRefused) {
    // Patterns with zero bytes are given an explicit length, because a string built from a bare
    // literal would stop at the first zero. In the duplicate key case both names have five
    // letters, so the length byte in front stays right and only the repeated key is at fault.
    struct Case {
        const char* name;
        std::string from, to;
    } cases[] = {
        {"another root class", "Generic.Dictionary`2", "Diagnostics.Process`2"},
        {"another comparer", "GenericEqualityComparer", "ObjectEqualityComparerX"},
        {"another member", "HashSize", "HashSizf"},
        {"a double value", std::string("\x08\x0b\x00\x00\x00\x3f", 6),
         std::string("\x08\x06\x00\x00\x00\x3f", 6)},
        {"a boolean that is not 0 or 1", std::string("\x08\x01\x01", 3), std::string("\x08\x01\x02", 3)},
        {"a duplicate key", "\x05level", "\x05music"},
        {"a record of another kind", std::string("\x0a\x0b", 2), std::string("\x0c\x0b", 2)},
        {"a huge pair count", std::string("\x00\x01\x00\x00\x00\x05\x00\x00\x00", 9),
         std::string("\x00\x01\x00\x00\x00\xff\xff\xff\x7f", 9)},
        {"data after the end", std::string("\x0a\x0b", 2), std::string("\x0a\x0b\x00", 3)},
        {"a reference to an unknown string", std::string("\x06\x0c\x00\x00\x00\x03Rex", 9),
         std::string("\x09\x63\x00\x00\x00", 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh copy, so edits do not add up.
        std::vector<std::uint8_t> bytes = Golden();
        Replace(bytes, c.from, c.to);
        EXPECT_THROW(ReadNrbfDictionary(bytes), NrbfError);
    }
}

TEST(NrbfDictionary, AStringReferenceReadsTheEarlierString) {
    std::vector<std::uint8_t> bytes = Golden();
    // "name" -> the string "music" written earlier (id 5) instead of its own "Rex".
    Replace(bytes, std::string("\x06\x0c\x00\x00\x00\x03Rex", 9), std::string("\x09\x05\x00\x00\x00", 5));
    const SavedPrefs read = ReadNrbfDictionary(bytes);
    EXPECT_EQ(*read.Find("name"), PrefValue(std::string("music")));
}

}  // namespace
}  // namespace Quen::SimpleIoC::AutoPrefs::Detail
