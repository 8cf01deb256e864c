/*
 * Checks the binary property list codec from three sides: exact bytes written, round trips and
 * lookups, and files built by hand or by Python's plistlib. The encoding tests compare hex of the
 * object section, while File wraps raw object bytes in a header, offset table and trailer so that
 * the decoder can be given forms and damage the encoder need not produce. The lookup fixture
 * encodes one map and queries it by key and by object index. The Python fixture exchanges files
 * through a temporary folder, which is made before each of its tests and removed afterwards.
 */
#include "utils/encoding/Plist.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "utils/encoding/Detail/TestValues.h"

namespace Utils::Encoding {
namespace {
using namespace Testing;

// The UInt8 element type is what makes this a byte array for the codec: it is written as one data
// object, so {1, 2} becomes 42 01 02, not as a list of integers.
DynamicValue ByteArray(std::vector<std::uint8_t> bytes) {
    return DynamicArray(ElementType::Of(ValueKind::UInt8), DynamicList(bytes.begin(), bytes.end()));
}

// "bplist00", the objects and the offset table bytes given, and a trailer for them.
std::vector<std::uint8_t> File(std::vector<std::uint8_t> objects, std::vector<std::uint8_t> offsets, int root,
                               int refSize = 1, int offsetSize = 1) {
    // The header takes 8 bytes, so the first object always sits at offset 8; the offset tables
    // passed in must count from the start of the file, not from the objects.
    std::vector<std::uint8_t> file = Bytes({'b', 'p', 'l', 'i', 's', 't', '0', '0'});
    file.insert(file.end(), objects.begin(), objects.end());
    std::size_t table = file.size();
    file.insert(file.end(), offsets.begin(), offsets.end());
    // The count goes into a single trailer byte, which limits a file built here to 255 offsets.
    int count = int(offsets.size()) / offsetSize;
    // The 32 trailer bytes are six zeros, the two sizes, then the object count, root index and
    // table position as 8-byte big-endian numbers. Two bytes of the table position are filled in
    // because the largest case puts its table at 9016 (0x2338).
    auto trailer = Bytes({0, 0, 0, 0, 0, 0, offsetSize, refSize, 0, 0, 0, 0, 0, 0, 0, count, 0, 0, 0, 0, 0, 0, 0, root,
                          0, 0, 0, 0, 0, 0, int(table >> 8), int(table & 0xFF)});
    file.insert(file.end(), trailer.begin(), trailer.end());
    return file;
}

TEST(Plist, SingleEntryMapIsFiftyBytes) {
    auto bytes = Plist::Encode(Map({{u"a", 1}}));
    EXPECT_EQ(bytes.size(), 50u);
    // 8 header bytes, 7 object bytes, 3 offsets and 32 trailer bytes make 50. The key is object 0
    // at 08, the number object 1 at 0A and the map object 2 at 0C, hence root 2 and a table at 0F.
    EXPECT_EQ(Hex(bytes), "62 70 6C 69 73 74 30 30 51 61 10 01 D1 00 01 08 0A 0C "
                          "00 00 00 00 00 00 01 01 00 00 00 00 00 00 00 03 00 00 00 00 00 00 00 02 00 00 00 00 00 00 00 0F");
    EXPECT_EQ(Plist::Decode(bytes), Map({{u"a", 1}}));
}

// The object bytes between the header and the offset table.
std::string Objects(const DynamicValue& value) {
    auto bytes = Plist::Encode(value);
    // Reads just the lowest byte of the table position, so the encoded value must be small enough
    // for its table to start below offset 256.
    std::size_t table = bytes[bytes.size() - 1];
    return Hex({bytes.begin() + 8, bytes.begin() + long(table)});
}

TEST(Plist, ObjectForms) {
    // The low half of a marker holds a length up to 14; F means that an integer object with the
    // real count follows, as in 5F 10 0F for 15 characters. Dates are seconds from 2001-01-01 as a
    // double, so 1.9 seconds after it is stored as 1.0 (3F F0 ...).
    struct Case { const char* name; DynamicValue value; const char* objects; } cases[] = {
        {"255", std::int32_t(255), "10 FF"},
        {"256", std::int32_t(256), "11 01 00"},
        {"65536", std::int32_t(65536), "12 00 01 00 00"},
        {"negative as 8 bytes", std::int32_t(-5), "13 FF FF FF FF FF FF FF FB"},
        {"float widened", 0.5f, "23 3F E0 00 00 00 00 00 00"},
        {"e acute as UTF-16", Text("é"), "61 00 E9"},
        {"15 characters take a count object", DynamicValue(std::u16string(15, u'x')),
         "5F 10 0F 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78"},
        {"data", ByteArray({1, 2}), "42 01 02"},
        {"null item skipped", List({DynamicValue(), 1}), "10 01 A1 00"},
        {"null value skipped", Map({{u"a", DynamicValue()}, {u"b", true}}), "51 62 09 D1 00 01"},
        {"true, false, null", List({true, false}), "09 08 A2 00 01"},
        {"date-time, whole seconds", DynamicValue(Date(2001, 1, 1, 0, 0, 1) + std::chrono::milliseconds(900)),
         "33 3F F0 00 00 00 00 00 00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Objects(c.value), c.objects);
    }
}

TEST(Plist, RepeatedTextsAreWrittenOnce) {
    DynamicValue tree = Map({{u"a", Map({{u"a", 1}})}});
    // Children come before their parents: "a" is object 0, the number 1, the inner map 2 and the
    // outer map 3. Both maps name key 0, which shows that the text was shared.
    EXPECT_EQ(Objects(tree), "51 61 10 01 D1 00 01 D1 00 02");
    EXPECT_EQ(Plist::Decode(Plist::Encode(tree)), tree);
}

TEST(Plist, RoundTripsTheKindsItCarries) {
    // Covers the edges: empty text, data, list and map, the limits of Int32, a leap day, a date
    // before 2001 (negative seconds) and a character that needs a surrogate pair.
    DynamicValue cases[] = {
        true, false, std::int32_t(0), std::int32_t(INT32_MIN), std::int32_t(INT32_MAX), 2.5, Date(2024, 2, 29, 23, 59, 58),
        Date(1990, 5, 1), u"", Text("Grüße 😀"), ByteArray({}), ByteArray({0, 255, 7}), List({}),
        List({u"x", u"x", List({1, 2})}), Map({}),
        Map({{u"name", u"Rex"}, {u"tags", List({u"dog", u"brown"})}, {u"inner", Map({{u"name", u"Rex"}})}}),
    };
    for (const DynamicValue& value : cases) {
        SCOPED_TRACE(value.ToString());
        EXPECT_EQ(Plist::Decode(Plist::Encode(value)), value);
    }
    // 300 distinct keys alone give more objects than one byte can number, so this passes only if
    // wider references are written and read back correctly.
    DynamicMap big;
    for (int i = 0; i < 300; ++i) big.Set(DynamicValue::FromUtf8("key" + std::to_string(i)), std::int32_t(i * 1000));
    EXPECT_EQ(Plist::Decode(Plist::Encode(big)), DynamicValue(big));
}

TEST(Plist, UnknownKindsAreEncodeErrors) {
    // The kind decides, not the size of the number: a 64-bit 1 is refused although it would fit in
    // 32 bits.
    EXPECT_THROW(Plist::Encode(std::int64_t(1)), EncodeError);
    EXPECT_THROW(Plist::Encode(Map({{std::int32_t(1), u"one"}})), EncodeError);
    try {
        Plist::Encode(List({Vector2{1, 2}}));
        FAIL();
    } catch (const EncodeError& error) {
        // rfind with position 0 is a prefix test, so the message may carry more text after the
        // kind.
        EXPECT_EQ(std::string(error.what()).rfind("Not found type for: Vector2", 0), 0u);
    }
}

class PlistLookups : public ::testing::Test {
protected:
    // The order of these three members matters: each is initialised from the one before it, so
    // bytes must precede reader and reader must precede root.
    std::vector<std::uint8_t> bytes = Plist::Encode(Map({
        {u"name", u"Rex"}, {u"age", 7}, {u"weight", 2.9}, {u"good", true}, {u"born", Date(2020, 3, 4, 5, 6, 7)},
        {u"photo", ByteArray({1, 2, 3})}, {u"toys", List({u"ball", u"bone"})}, {u"vet", Map({{u"name", u"Dr. Ana"}})},
    }));
    Plist reader{bytes};
    std::vector<Plist::KeyValue> root = *reader.GetDict();
};

TEST_F(PlistLookups, FindValuesByKey) {
    EXPECT_EQ(root.size(), 8u);
    EXPECT_EQ(reader.GetString(u"name", root), u"Rex");
    EXPECT_EQ(reader.GetInt(u"age", root), 7);
    EXPECT_EQ(reader.GetNumber(u"age", root), 7.0);
    // 2.9 is stored as a real, and GetInt cuts it to 2 instead of rounding to 3.
    EXPECT_EQ(reader.GetInt(u"weight", root), 2);
    EXPECT_DOUBLE_EQ(reader.GetNumber(u"weight", root), 2.9);
    EXPECT_TRUE(reader.GetBool(u"good", root));
    EXPECT_EQ(reader.GetDate(u"born", root), Date(2020, 3, 4, 5, 6, 7));
    EXPECT_EQ(reader.GetData(u"photo", root), Bytes({1, 2, 3}));
    auto toys = reader.GetArray(u"toys", root);
    ASSERT_TRUE(toys);
    // GetArray returns object indices, not values, so each item needs a second lookup by index.
    EXPECT_EQ(reader.GetString((*toys)[1]), u"bone");
    auto vet = reader.GetDict(u"vet", root);
    ASSERT_TRUE(vet);
    EXPECT_EQ(reader.GetString(u"name", *vet), u"Dr. Ana");
    EXPECT_EQ(reader.GetHashtable(), reader.Decode().As<DynamicMap>());
}

// A lookup does not convert between unrelated kinds: a boolean read as a number gives 0.0, and a
// number read as a text gives nullopt. An index past the object table is different and throws.
TEST_F(PlistLookups, MissesAndOtherKindsAreNeutral) {
    EXPECT_EQ(reader.GetString(u"missing", root), std::nullopt);
    EXPECT_EQ(reader.GetInt(u"missing", root), 0);
    EXPECT_FALSE(reader.GetBool(u"name", root));
    EXPECT_EQ(reader.GetDate(u"name", root), Plist::MinDate());
    EXPECT_EQ(reader.GetData(u"name", root), std::nullopt);
    EXPECT_EQ(reader.GetDict(u"toys", root), std::nullopt);
    EXPECT_EQ(reader.GetArray(u"vet", root), std::nullopt);
    EXPECT_EQ(reader.GetInt(u"name", root), 0);
    EXPECT_EQ(reader.GetNumber(u"good", root), 0.0);
    EXPECT_EQ(reader.GetString(u"age", root), std::nullopt);
    EXPECT_THROW(reader.GetString(1000), DecodeError);
}

TEST(Plist, DecodesHandMadeFiles) {
    // The integer case holds 0x100000005, of which the low 32 bits leave 5. The last case
    // overwrites the first header byte and must still decode to true.
    struct Case { const char* name; std::vector<std::uint8_t> file; DynamicValue expected; } cases[] = {
        {"4-byte real", File(Bytes({0x22, 0x3F, 0xC0, 0, 0}), Bytes({8}), 0), 1.5f},
        {"8-byte integer keeps 32 bits", File(Bytes({0x13, 0, 0, 0, 1, 0, 0, 0, 5}), Bytes({8}), 0), std::int32_t(5)},
        {"unknown marker is null", File(Bytes({0x80, 0x00}), Bytes({8}), 0), {}},
        {"header is not checked", [] { auto f = File(Bytes({0x09}), Bytes({8}), 0); f[0] = 'X'; return f; }(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Plist::Decode(c.file), c.expected);
    }
    EXPECT_TRUE(Plist::Decode(Bytes({1, 2, 3})).IsNull());
    // 32 bytes is the longest input that still counts as empty; it could hold a trailer but no
    // object.
    EXPECT_TRUE(Plist::Decode(std::vector<std::uint8_t>(32, 0)).IsNull());
}

TEST(Plist, DamagedFilesAreDecodeErrors) {
    // Objects 1..40 are arrays that each refer twice to the one before: 2^40 paths to object 0.
    std::vector<std::uint8_t> objects = {0x10, 0x01}, offsets = {8};
    for (int i = 1; i <= 40; ++i) {
        // The offset has to be taken before the object is appended. Object 1 starts at 8 + 2 = 10
        // and object 40 at 8 + 2 + 39 * 3 = 127, so one byte per offset is enough.
        offsets.push_back(std::uint8_t(8 + objects.size()));
        objects.insert(objects.end(), {0xA2, std::uint8_t(i - 1), std::uint8_t(i - 1)});
    }
    // In the indirect cycle the array at 8 refers to the dictionary at 10, whose key is the text
    // at 13 and whose value is object 0, the array again. The count case puts a real marker (0x23)
    // where the integer count belongs, and the long text claims 0x7FFFFFFF characters.
    struct Case { const char* name; std::vector<std::uint8_t> file; } cases[] = {
        {"offset outside the data", File(Bytes({0x09}), Bytes({200}), 0)},
        {"root outside the table", File(Bytes({0x09}), Bytes({8}), 3)},
        {"offset table outside the data", [] { auto f = File(Bytes({0x09}), Bytes({8}), 0); f.back() = 0xF0; return f; }()},
        {"reference outside the table", File(Bytes({0xA1, 0x07}), Bytes({8}), 0)},
        {"reference cycle", File(Bytes({0xA1, 0x00}), Bytes({8}), 0)},
        {"indirect cycle", File(Bytes({0xA1, 0x01, 0xD1, 0x02, 0x00, 0x51, 0x6B}), Bytes({8, 10, 13}), 0)},
        {"text longer than the data", File(Bytes({0x5F, 0x12, 0x7F, 0xFF, 0xFF, 0xFF}), Bytes({8}), 0)},
        {"count not an integer", File(Bytes({0xAF, 0x23}), Bytes({8}), 0)},
        {"dictionary key not a text", File(Bytes({0xD1, 0x01, 0x01, 0x10, 0x01}), Bytes({8, 11}), 0)},
        {"zero reference size", File(Bytes({0x09}), Bytes({8}), 0, 0)},
        {"a graph that expands without bound", File(objects, offsets, 40)},
        {"a long text referred to too often", [] {
             std::vector<std::uint8_t> objects = {0x5F, 0x11, 0x13, 0x88};  // 5000 characters
             objects.resize(objects.size() + 5000, 'x');
             objects.insert(objects.end(), {0xAF, 0x11, 0x0F, 0xA0});  // an array of 4000 references to it
             objects.resize(objects.size() + 4000, 0x00);
             // The text is at 8 and the array at 8 + 5004 = 5012 (0x1394), which needs 2-byte
             // offsets. Expanding it would give 4000 * 5000 = 20 million characters from about 9
             // KB, with no cycle involved.
             return File(objects, {0x00, 0x08, 0x13, 0x94}, 1, 1, 2);
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(Plist::Decode(c.file), DecodeError);
    }
}

// Python's standard plistlib, an independent implementation, reads what we write and writes what
// we read. Skipped where python3 is absent.
class PlistWithPython : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::system("python3 -c 'import plistlib' >/dev/null 2>&1") != 0) GTEST_SKIP() << "python3 not found";
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        folder = std::filesystem::temp_directory_path() / ("plist-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        // TearDown also runs after a skip in SetUp, when folder is still empty and there is
        // nothing to remove.
        if (!folder.empty()) std::filesystem::remove_all(folder);
    }
    // Runs a Python script with the file path as its argument and returns what it printed.
    std::string Python(const std::string& script, const std::filesystem::path& file) {
        std::filesystem::path scriptFile = folder / "script.py";
        // The temporary stream is closed at the end of this statement, so the script is completely
        // on disk before Python starts.
        std::ofstream(scriptFile) << script;
        std::string command = "python3 " + scriptFile.string() + " " + file.string();
        std::string output;
        if (FILE* pipe = ::popen(command.c_str(), "r")) {
            char buffer[512];
            while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
            // pclose waits for the script and returns its exit status, so an uncaught Python
            // exception fails the test here. The pipe carries standard output only.
            EXPECT_EQ(::pclose(pipe), 0) << output;
        }
        return output;
    }
    std::filesystem::path folder;
};

TEST_F(PlistWithPython, PlistlibReadsOurFile) {
    DynamicValue tree = Map({
        {u"name", Text("Zoë")}, {u"age", 7}, {u"debt", std::int32_t(-5)}, {u"big", std::int32_t(70000)},
        {u"weight", 4.5}, {u"good", true}, {u"photo", ByteArray({1, 2, 255})}, {u"born", Date(2024, 1, 2, 3, 4, 5)},
        {u"toys", List({u"ball", u"ball", Text("ßone")})}, {u"vet", Map({{u"name", u"Ana"}})},
    });
    std::filesystem::path file = folder / "ours.plist";
    auto bytes = Plist::Encode(tree);
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
    // JSON has no form for bytes or dates, so show turns them into tagged texts, and sorted keys
    // make the printed line independent of map order.
    std::string printed = Python(R"(
import json, plistlib, sys
with open(sys.argv[1], 'rb') as f:
    data = plistlib.load(f)
def show(v):
    if isinstance(v, bytes): return 'bytes:' + v.hex()
    return 'date:' + v.strftime('%Y-%m-%d %H:%M:%S')
print(json.dumps(data, default=show, sort_keys=True))
)", file);
    EXPECT_EQ(printed, R"({"age": 7, "big": 70000, "born": "date:2024-01-02 03:04:05", "debt": -5, "good": true, )"
                       R"("name": "Zo\u00eb", "photo": "bytes:0102ff", "toys": ["ball", "ball", "\u00dfone"], )"
                       R"("vet": {"name": "Ana"}, "weight": 4.5})" "\n");
}

TEST_F(PlistWithPython, WeReadAPlistlibFile) {
    std::filesystem::path file = folder / "theirs.plist";
    // The 20 names exceed the 14 items a marker can count by itself, so the reader must also
    // handle plistlib's separate count object for an array.
    Python(R"(
import datetime, plistlib, sys
data = {'name': 'Zoë', 'age': 7, 'big': 70000, 'weight': 4.5, 'good': False, 'photo': b'\x01\x02',
        'born': datetime.datetime(2024, 1, 2, 3, 4, 5), 'toys': ['ball', 'ball'], 'vet': {'name': 'Ana'},
        'names': ['n%d' % i for i in range(20)]}
with open(sys.argv[1], 'wb') as f:
    plistlib.dump(data, f, fmt=plistlib.FMT_BINARY)
)", file);
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    DynamicList names;
    for (int i = 0; i < 20; ++i) names.push_back(DynamicValue::FromUtf8("n" + std::to_string(i)));
    DynamicValue decoded = Plist::Decode(bytes);
    const DynamicMap& map = decoded.As<DynamicMap>();
    // The cases below name ten keys, so together with this size check an unexpected extra entry
    // cannot go unnoticed.
    EXPECT_EQ(map.size(), 10u);
    struct Case { const char16_t* key; DynamicValue expected; } cases[] = {
        {u"name", Text("Zoë")}, {u"age", 7}, {u"big", std::int32_t(70000)}, {u"weight", 4.5}, {u"good", false},
        {u"photo", ByteArray({1, 2})}, {u"born", Date(2024, 1, 2, 3, 4, 5)}, {u"toys", List({u"ball", u"ball"})},
        {u"vet", Map({{u"name", u"Ana"}})}, {u"names", names},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.ToString());
        const DynamicValue* value = map.Find(std::u16string_view(c.key));
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(*value, c.expected);
    }
}

}  // namespace
}  // namespace Utils::Encoding
