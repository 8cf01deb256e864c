/*
 * Converts a tree of dynamic values into a tree of JSON nodes. The two ToJson overloads call each
 * other: the map overload converts each item through the value overload, which goes back to it for
 * nested maps and calls itself for list elements. A kind without a JSON form throws from any
 * depth, so the caller gets no partial tree.
 */
#include "utils/net/Detail/HashtableJson.h"

#include <cstdint>
#include <string>

#include "engine/json/JsonError.h"
#include "engine/json/JsonTraits.h"

namespace Utils::Detail {

using Encoding::DynamicValue;
using Encoding::ValueKind;
using Engine::Text::JsonNode;

namespace {

template <class T>
JsonNode Number(const DynamicValue& value) {
    // T must match the stored kind; the switch below picks it from kind().
    return Engine::Text::JsonTraits<T>::Write(value.As<T>());
}

}  // namespace

JsonNode ToJson(const Encoding::DynamicMap& map) {
    JsonNode object = JsonNode::object();
    // Two keys with the same text form share one member, which keeps the item visited last.
    for (const auto& [key, item] : map)
        object[key.Is<std::u16string>() ? key.ToUtf8() : key.ToString()] = ToJson(item);
    return object;
}

JsonNode ToJson(const DynamicValue& value) {
    // Lists are handled before the switch, which has no case for them and would throw.
    if (const Encoding::DynamicList* items = value.TryItems()) {
        JsonNode array = JsonNode::array();
        for (const DynamicValue& item : *items) array.push_back(ToJson(item));
        return array;
    }
    switch (value.kind()) {
        case ValueKind::Null:
            return nullptr;
        case ValueKind::Boolean:
            return value.As<bool>();
        case ValueKind::UInt8:
            return Number<std::uint8_t>(value);
        case ValueKind::Int8:
            return Number<std::int8_t>(value);
        case ValueKind::Int16:
            return Number<std::int16_t>(value);
        case ValueKind::UInt16:
            return Number<std::uint16_t>(value);
        case ValueKind::Int32:
            return Number<std::int32_t>(value);
        case ValueKind::UInt32:
            return Number<std::uint32_t>(value);
        case ValueKind::Int64:
            return Number<std::int64_t>(value);
        case ValueKind::UInt64:
            return Number<std::uint64_t>(value);
        case ValueKind::Float32:
            return Number<float>(value);
        case ValueKind::Float64:
            return Number<double>(value);
        case ValueKind::Text:
            return value.ToUtf8();
        case ValueKind::Map:
            return ToJson(value.As<Encoding::DynamicMap>());
        default:
            throw Engine::Text::JsonError("a value " + value.ToString() + " has no JSON form");
    }
}

}  // namespace Utils::Detail
