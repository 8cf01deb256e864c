/*
 * Converts SavedPrefs to and from the binary form of a serialized .NET dictionary from string to
 * object. WriteNrbfDictionary sends a fixed run of records through Writer: header, dictionary,
 * comparer, pair array and end mark. ReadNrbfDictionary takes them back through Reader and
 * PairsReader, which share one position in the data and throw NrbfError at the first mismatch.
 * Both sides use the same constants for ids, class names and member names, so a change to one of
 * these changes what is written and what is accepted together.
 */
#include "framework/prefs/Detail/NrbfDictionary.h"

#include <bit>
#include <cstring>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace Quen::SimpleIoC::AutoPrefs::Detail {
namespace {

// Record types (MS-NRBF 2.1.2.1).
enum Record : std::uint8_t {
    kHeader = 0,
    kClassWithId = 1,
    kSystemClassWithMembersAndTypes = 4,
    kBinaryObjectString = 6,
    kBinaryArray = 7,
    kMemberPrimitiveTyped = 8,
    kMemberReference = 9,
    kObjectNull = 10,
    kMessageEnd = 11,
};
// Binary types (2.1.2.2) and primitive types (2.1.2.3).
enum BinaryType : std::uint8_t { kPrimitive = 0, kString = 1, kObject = 2, kSystemClass = 3 };
// The primitive kinds a stored value can have; the reader refuses other codes.
enum Primitive : std::uint8_t { kBoolean = 1, kInt32 = 8, kSingle = 11 };
constexpr std::uint8_t kSingleArray = 0;  // BinaryArrayType Single

// The dictionary record refers to the comparer and the pair array by these ids before their own
// records appear, and the reader insists on exactly these values.
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kComparerId = 2;
constexpr std::int32_t kPairsId = 3;

// The class names below are built from this string, so it has to stay above them: objects at
// namespace scope are initialized in the order of their definitions within a file.
const std::string kLibrary = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
const std::string kStringType = "[System.String, " + kLibrary + "]";
const std::string kObjectType = "[System.Object, " + kLibrary + "]";
const std::string kDictionaryClass =
    "System.Collections.Generic.Dictionary`2[" + kStringType + "," + kObjectType + "]";
const std::string kComparerClass =
    "System.Collections.Generic.GenericEqualityComparer`1[" + kStringType + "]";
const std::string kPairClass =
    "System.Collections.Generic.KeyValuePair`2[" + kStringType + "," + kObjectType + "]";
const std::string kPairArrayClass = kPairClass + "[]";
// The order counts: member types and member values are written and read in this same order.
const char* const kDictionaryMembers[] = {"Version", "Comparer", "HashSize", "KeyValuePairs"};
const char* const kPairMembers[] = {"key", "value"};

// --- writing ---------------------------------------------------------------------------------

class Writer {
public:
    void Byte(std::uint8_t value) { _bytes.push_back(value); }
    // Writes the low byte first whatever the host's byte order: 258 becomes 02 01 00 00. The
    // unsigned copy carries the bit pattern of negative values, so -1 becomes four ff bytes.
    void Int32(std::int32_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint8_t>(bits >> shift));
    }
    void Single(float value) { Int32(std::bit_cast<std::int32_t>(value)); }
    // Length as 7-bit groups, low group first, then the UTF-8 bytes.
    void String(std::string_view text) {
        // A length of 300 is 2 * 128 + 44: the first group, 44, gets the continue bit and is
        // written as ac, then 2 as 02. The test stands at the end of the loop so that an empty
        // text still writes its one zero byte.
        auto length = static_cast<std::uint32_t>(text.size());
        do {
            const auto group = static_cast<std::uint8_t>(length & 0x7f);
            length >>= 7;
            Byte(length != 0 ? group | 0x80 : group);
        } while (length != 0);
        _bytes.insert(_bytes.end(), text.begin(), text.end());
    }
    // Moves the buffer out, so this is the last call on a Writer.
    std::vector<std::uint8_t> Take() { return std::move(_bytes); }

private:
    std::vector<std::uint8_t> _bytes;
};

// Writes the value of one pair. Only a string takes an id, and nextId is a reference so that the
// caller's counter moves on past it.
void WriteValue(Writer& out, const PrefValue& value, std::int32_t& nextId) {
    if (const auto* b = std::get_if<bool>(&value)) {
        out.Byte(kMemberPrimitiveTyped);
        out.Byte(kBoolean);
        out.Byte(*b ? 1 : 0);
    } else if (const auto* i = std::get_if<std::int32_t>(&value)) {
        out.Byte(kMemberPrimitiveTyped);
        out.Byte(kInt32);
        out.Int32(*i);
    } else if (const auto* f = std::get_if<float>(&value)) {
        out.Byte(kMemberPrimitiveTyped);
        out.Byte(kSingle);
        out.Single(*f);
    } else if (const auto* s = std::get_if<std::string>(&value)) {
        out.Byte(kBinaryObjectString);
        out.Int32(nextId++);
        out.String(*s);
    } else {
        // std::monostate ends up here, and ReadValue turns the null record back into it.
        out.Byte(kObjectNull);
    }
}

// --- reading ---------------------------------------------------------------------------------

// The mscorlib version in class names differs between runtime profiles; both spellings name the
// same classes.
std::string NormalizeLibrary(std::string name) {
    static const std::string older = "Version=2.0.0.0";
    // A pair class name holds the version twice, so one replacement is not enough. The search
    // resumes at the replaced spot and still ends, because the new text does not match the old.
    for (std::size_t at = name.find(older); at != std::string::npos; at = name.find(older, at)) {
        name.replace(at, older.size(), "Version=4.0.0.0");
    }
    return name;
}

// Moves forward through bytes it does not own, so the data has to outlive it. Each read checks the
// remaining size first, and cut data ends in NrbfError, not in a read past the end.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}

    std::size_t left() const { return _bytes.size() - _at; }
    std::size_t offset() const { return _at; }

    // The position is the one after the bytes already read: a wrong first byte is reported as byte
    // 1, not 0.
    [[noreturn]] void Fail(const std::string& what) const {
        throw NrbfError(what + " at byte " + std::to_string(_at));
    }
    // Compares with what is left and does not add count to the position, so a huge count cannot
    // overflow.
    void Need(std::size_t count) const {
        if (left() < count) Fail("unexpected end of data");
    }
    std::uint8_t Byte() {
        Need(1);
        return _bytes[_at++];
    }
    std::int32_t Int32() {
        Need(4);
        std::uint32_t bits = 0;
        for (int shift = 0; shift < 32; shift += 8)
            bits |= static_cast<std::uint32_t>(_bytes[_at++]) << shift;
        return static_cast<std::int32_t>(bits);
    }
    float Single() { return std::bit_cast<float>(Int32()); }
    std::string String() {
        std::uint32_t length = 0;
        for (int group = 0;; ++group) {
            const std::uint8_t b = Byte();
            // The fifth group may hold only bits 28 to 30, which limits a length to 2^31 - 1. The
            // mask also covers the continue bit, so the loop ends after five bytes at most.
            if (group == 4 && (b & 0xf8) != 0) Fail("string length out of range");
            length |= static_cast<std::uint32_t>(b & 0x7f) << (7 * group);
            if ((b & 0x80) == 0) break;
        }
        // Comes before the string is built, so a false length in short data does not cause a large
        // allocation.
        Need(length);
        std::string text(reinterpret_cast<const char*>(_bytes.data() + _at), length);
        _at += length;
        return text;
    }
    void Expect(std::uint8_t expected, const char* what) {
        if (Byte() != expected) Fail(std::string("expected ") + what);
    }
    void ExpectInt32(std::int32_t expected, const char* what) {
        if (Int32() != expected) Fail(std::string("expected ") + what);
    }
    void ExpectClass(const std::string& expected) {
        if (NormalizeLibrary(String()) != expected) Fail("unexpected class, expected " + expected);
    }
    void ExpectMembers(std::span<const char* const> names) {
        ExpectInt32(static_cast<std::int32_t>(names.size()), "the member count");
        for (const char* name : names) {
            if (String() != name) Fail(std::string("expected the member ") + name);
        }
    }

private:
    std::span<const std::uint8_t> _bytes;
    std::size_t _at = 0;
};

struct RootValues {
    std::int32_t version = 0;
    std::int32_t hashSize = 0;
};

// Reads the record byte itself, unlike ReadComparer and PairsReader::Read, whose record byte the
// loop in ReadNrbfDictionary has already used to choose them.
RootValues ReadRoot(Reader& in) {
    in.Expect(kSystemClassWithMembersAndTypes, "the dictionary record");
    in.ExpectInt32(kRootId, "the dictionary's object id");
    in.ExpectClass(kDictionaryClass);
    in.ExpectMembers(kDictionaryMembers);
    // One type for each of the four members comes first, then the details in the same order:
    // Int32, the comparer class, Int32, the pair array class.
    for (std::uint8_t type : {kPrimitive, kSystemClass, kPrimitive, kSystemClass})
        in.Expect(type, "a member type");
    in.Expect(kInt32, "Int32 for Version");
    in.ExpectClass(kComparerClass);
    in.Expect(kInt32, "Int32 for HashSize");
    in.ExpectClass(kPairArrayClass);
    RootValues root;
    root.version = in.Int32();
    in.Expect(kMemberReference, "a reference to the comparer");
    in.ExpectInt32(kComparerId, "the comparer's object id");
    root.hashSize = in.Int32();
    if (root.hashSize < 0) in.Fail("negative hash size");
    in.Expect(kMemberReference, "a reference to the pairs");
    in.ExpectInt32(kPairsId, "the pairs' object id");
    return root;
}

void ReadComparer(Reader& in) {
    in.ExpectInt32(kComparerId, "the comparer's object id");
    in.ExpectClass(kComparerClass);
    in.ExpectInt32(0, "a comparer without members");
}

// Reads the pair array and remembers what earlier pairs declared: the id under which the first one
// described the pair class, and the strings by id, which later keys and values may refer to.
class PairsReader {
public:
    explicit PairsReader(Reader& in) : _in(in) {}

    std::vector<SavedPrefs::Entry> Read() {
        _in.ExpectInt32(kPairsId, "the pairs' object id");
        _in.Expect(kSingleArray, "a single-dimensional array");
        _in.ExpectInt32(1, "rank 1");
        const std::int32_t count = _in.Int32();
        // Each pair takes at least 9 bytes (a class-with-id record and two one-byte values).
        if (count < 0 || static_cast<std::size_t>(count) > _in.left() / 9)
            _in.Fail("pair count out of range");
        _in.Expect(kSystemClass, "an array of a system class");
        _in.ExpectClass(kPairClass);
        std::vector<SavedPrefs::Entry> entries;
        // The check above has bounded count by the data: with 90 bytes left it is at most 10, so a
        // false count cannot reserve a huge block.
        entries.reserve(static_cast<std::size_t>(count));
        std::unordered_set<std::string> keys;
        for (std::int32_t i = 0; i < count; ++i) {
            ReadPairHeader();
            std::string key = ReadKey();
            // The set keeps its own copy, so moving the key into the entries below does not
            // disturb it.
            if (!keys.insert(key).second) _in.Fail("duplicate key");
            PrefValue value = ReadValue();
            entries.emplace_back(std::move(key), std::move(value));
        }
        return entries;
    }

private:
    // The first pair has to describe the class in full, and later ones have to point to that
    // description; _metadataId tells the two cases apart. A second description, or a pointer
    // before the first, is refused.
    void ReadPairHeader() {
        const std::uint8_t record = _in.Byte();
        if (record == kSystemClassWithMembersAndTypes && !_metadataId) {
            _metadataId = _in.Int32();
            _in.ExpectClass(kPairClass);
            _in.ExpectMembers(kPairMembers);
            _in.Expect(kString, "String for key");
            _in.Expect(kObject, "Object for value");
        } else if (record == kClassWithId && _metadataId) {
            // The pair's own id is dropped, since references are resolved only to strings.
            _in.Int32();
            _in.ExpectInt32(*_metadataId, "the pair's metadata id");
        } else {
            _in.Fail("expected a key-value pair record");
        }
    }
    // Keeps the text under its id for later references. An id that appears again replaces the
    // earlier text.
    std::string ReadNewString() {
        const std::int32_t id = _in.Int32();
        std::string text = _in.String();
        _strings[id] = text;
        return text;
    }
    // Finds only strings that were already read, so a forward reference fails. WriteNrbfDictionary
    // writes each string in full, but data that shares strings by reference is accepted here.
    std::string ReadStringReference() {
        auto it = _strings.find(_in.Int32());
        if (it == _strings.end()) _in.Fail("reference to an unknown string");
        return it->second;
    }
    std::string ReadKey() {
        const std::uint8_t record = _in.Byte();
        if (record == kBinaryObjectString) return ReadNewString();
        if (record == kMemberReference) return ReadStringReference();
        _in.Fail("expected a string key");
    }
    PrefValue ReadValue() {
        switch (_in.Byte()) {
            case kBinaryObjectString:
                return ReadNewString();
            case kMemberReference:
                return ReadStringReference();
            case kObjectNull:
                return std::monostate{};
            case kMemberPrimitiveTyped:
                switch (_in.Byte()) {
                    case kBoolean: {
                        const std::uint8_t b = _in.Byte();
                        if (b > 1) _in.Fail("expected a boolean");
                        // The comparison yields a bool, which selects the bool alternative; the
                        // byte itself would not be stored as one.
                        return b == 1;
                    }
                    case kInt32:
                        return _in.Int32();
                    case kSingle:
                        return _in.Single();
                    default:
                        _in.Fail("expected a bool, an int or a float");
                }
            default:
                _in.Fail("expected a bool, an int, a float, a string or null");
        }
    }

    Reader& _in;
    std::optional<std::int32_t> _metadataId;
    std::unordered_map<std::int32_t, std::string> _strings;
};

}  // namespace

std::vector<std::uint8_t> WriteNrbfDictionary(const SavedPrefs& prefs) {
    Writer out;
    out.Byte(kHeader);
    out.Int32(kRootId);
    // The header id, then major version 1 and minor version 0; the reader accepts no other values.
    out.Int32(-1);
    out.Int32(1);
    out.Int32(0);

    out.Byte(kSystemClassWithMembersAndTypes);
    out.Int32(kRootId);
    out.String(kDictionaryClass);
    out.Int32(4);
    for (const char* member : kDictionaryMembers) out.String(member);
    for (std::uint8_t type : {kPrimitive, kSystemClass, kPrimitive, kSystemClass}) out.Byte(type);
    out.Byte(kInt32);
    out.String(kComparerClass);
    out.Byte(kInt32);
    out.String(kPairArrayClass);
    // The member values follow the types. The comparer and the pairs appear here only as
    // references, and their records come after this one.
    out.Int32(prefs.version());
    out.Byte(kMemberReference);
    out.Int32(kComparerId);
    out.Int32(prefs.hashSize());
    out.Byte(kMemberReference);
    out.Int32(kPairsId);

    out.Byte(kSystemClassWithMembersAndTypes);
    out.Int32(kComparerId);
    out.String(kComparerClass);
    out.Int32(0);

    out.Byte(kBinaryArray);
    out.Int32(kPairsId);
    out.Byte(kSingleArray);
    out.Int32(1);
    out.Int32(static_cast<std::int32_t>(prefs.entries().size()));
    out.Byte(kSystemClass);
    out.String(kPairClass);
    // Pairs are values nested in the array: they take negative ids, strings positive ones, from
    // one counter that continues after the three objects above.
    std::int32_t nextId = kPairsId + 1;
    // Zero means that no pair has been written yet; it cannot clash with a pair's id, since those
    // are negative.
    std::int32_t metadataId = 0;
    for (const auto& [key, value] : prefs.entries()) {
        // The first pair takes -4 and its key 5. After an int value the next pair takes -6; a
        // string value takes 6 itself, and the next pair takes -7.
        const std::int32_t pairId = -nextId++;
        if (metadataId == 0) {
            metadataId = pairId;
            out.Byte(kSystemClassWithMembersAndTypes);
            out.Int32(pairId);
            out.String(kPairClass);
            out.Int32(2);
            for (const char* member : kPairMembers) out.String(member);
            out.Byte(kString);
            out.Byte(kObject);
        } else {
            // Later pairs give the first pair's id, -4, in place of the class name and members.
            out.Byte(kClassWithId);
            out.Int32(pairId);
            out.Int32(metadataId);
        }
        out.Byte(kBinaryObjectString);
        out.Int32(nextId++);
        out.String(key);
        WriteValue(out, value, nextId);
    }
    out.Byte(kMessageEnd);
    return out.Take();
}

SavedPrefs ReadNrbfDictionary(std::span<const std::uint8_t> bytes) {
    Reader in(bytes);
    in.Expect(kHeader, "the header");
    in.ExpectInt32(kRootId, "root id 1");
    in.ExpectInt32(-1, "header id -1");
    in.ExpectInt32(1, "major version 1");
    in.ExpectInt32(0, "minor version 0");
    const RootValues root = ReadRoot(in);
    bool comparerRead = false;
    std::optional<std::vector<SavedPrefs::Entry>> entries;
    // The two records may come in either order, but a second one of the same kind falls through to
    // the failure. Data without an end mark runs out in Byte, which throws, so the loop cannot run
    // on.
    for (;;) {
        const std::uint8_t record = in.Byte();
        if (record == kMessageEnd) break;
        if (record == kSystemClassWithMembersAndTypes && !comparerRead) {
            ReadComparer(in);
            comparerRead = true;
        } else if (record == kBinaryArray && !entries) {
            // String ids are known only while this temporary lives, that is, within the one array.
            entries = PairsReader(in).Read();
        } else {
            in.Fail("unexpected record " + std::to_string(record));
        }
    }
    if (!comparerRead || !entries) in.Fail("the comparer or the pairs are missing");
    // The end mark has to be the last byte, so even one appended byte makes the data invalid.
    if (in.left() != 0) in.Fail("data after the end record");
    // A hash size of 0 is accepted only without pairs; a positive size with no pairs is accepted
    // as well.
    if (root.hashSize == 0 && !entries->empty()) in.Fail("pairs without a hash table");
    return SavedPrefs::Restore(root.version, root.hashSize, std::move(*entries));
}

}  // namespace Quen::SimpleIoC::AutoPrefs::Detail
