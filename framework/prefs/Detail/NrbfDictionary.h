#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/prefs/Detail/SavedPrefs.h"

namespace Quen::SimpleIoC::AutoPrefs::Detail {

// Bytes that are not a preference dictionary in the stored form; the message says where.
class NrbfError : public std::runtime_error {
public:
    explicit NrbfError(const std::string& message) : std::runtime_error(message) {}
};

// The preference dictionary in the .NET Remoting Binary Format (MS-NRBF), as the platform's
// generic dictionary of string keys and object values writes itself: a header; the dictionary
// record with the members Version, Comparer, HashSize and KeyValuePairs; the string comparer; the
// array of key-value pairs, whose values are bools, 32-bit integers, floats, strings or null; the
// end record.
std::vector<std::uint8_t> WriteNrbfDictionary(const SavedPrefs& prefs);

// Reads only that shape: every record kind, class name, member list and count is checked against
// it and against the bytes left; nothing named by the data is ever created. Throws NrbfError.
SavedPrefs ReadNrbfDictionary(std::span<const std::uint8_t> bytes);

}  // namespace Quen::SimpleIoC::AutoPrefs::Detail
