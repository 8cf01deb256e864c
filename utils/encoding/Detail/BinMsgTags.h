#pragma once

#include <cstdint>

namespace Utils::Encoding::Detail::BinMsgTags {

// Single-value tags (first byte below 32).
enum : std::uint8_t {
    Null = 0, True = 1, False = 2, UInt8 = 3, Char = 4, Int16 = 5, UInt16 = 6,
    Int32Byte = 7, Int32Short = 8, Int32 = 9, UInt32Short = 10, UInt32 = 11, Int64 = 12, UInt64 = 13,
    Float32 = 14, Float64 = 15, DateTime = 16, Vector2 = 17, Vector3 = 18, Vector4 = 19, Color = 20,
    Color32 = 21, Rect = 22, QuaternionOrBounds = 23, RecordReference = 24, Record = 25, Unused = 26,
    LongStringReference = 27, ShortStringReference = 28,
};

// Count-prefix codes (bits 5-7 of the first byte).
enum : std::uint8_t { AsciiText = 0x20, Text = 0x40, ArrayLike = 0x60, List = 0x80, Map = 0xC0 };

// Markers after an array prefix, besides the packed element kinds that reuse the tags above.
enum : std::uint8_t { UntypedArray = 0, TextArray = 48, MultiArrayBase = 31, Queue = 39, Stack = 40 };

// Type descriptors that are not tags.
enum : std::uint8_t {
    MapType = 49, ListType = 52, QueueType = 60, StackType = 61, RecordType = 31, RecordTypeAlternate = 32,
    ArrayTypeBase = 55,
};

// Sub-kinds of tag 23.
enum : std::uint8_t { BoundsSubKind = 0, QuaternionSubKind = 1 };

}  // namespace Utils::Encoding::Detail::BinMsgTags
