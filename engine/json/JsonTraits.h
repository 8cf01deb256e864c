/*
 * Converts C++ values to and from JSON nodes through a specialisation chosen by type at compile
 * time. Containers, optionals and pointers recurse into the traits of what they hold, so a nested
 * type is handled by a chain of small readers and writers. The lists and maps hand an element's
 * failure up as false, and one context is passed down the whole descent to take the message and
 * the path. For pointers to described records the class is chosen at run time instead, through
 * entries of type-erased functions such as those Register builds.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/json/IsoDate.h"
#include "engine/json/JsonContext.h"
#include "engine/json/JsonError.h"
#include "engine/json/JsonRecord.h"
#include "engine/json/JsonTypes.h"

namespace Engine::Text {

// How a C++ type is read from and written to JSON:
//     static bool Read(const JsonNode& node, T& out, JsonReadContext& context);  // `out` changes only on success
//     static JsonNode Write(const T& value);
//     static constexpr bool kNullable;  // null (and an empty document) read as the empty value
// Specialised for bool, integers, floating point, std::string, enums (as numbers), DateTime (ISO
// 8601 UTC), std::optional, std::vector, std::map with text or integer keys, JsonNode (kept as
// is), described records, and std::unique_ptr / std::shared_ptr of described records
// (polymorphic through "$type").
template <class T>
struct JsonTraits;

namespace Detail {
// Taking the limits as arguments lets one plain function serve every signed width, for example
// -128 to 127 for an 8-bit type.
bool ReadInteger(const JsonNode& node, std::int64_t min, std::uint64_t max, std::int64_t& out, JsonReadContext& context);
// Unsigned values need their own function because the upper half of the 64-bit range, such as
// 18446744073709551615, does not fit the signed result of ReadInteger.
bool ReadUnsigned(const JsonNode& node, std::uint64_t max, std::uint64_t& out, JsonReadContext& context);
// A number, or "NaN" / "Infinity" / "-Infinity"; a finite one beyond `maxMagnitude` does not fit.
bool ReadDouble(const JsonNode& node, double maxMagnitude, double& out, JsonReadContext& context);
bool ReadText(const JsonNode& node, std::string& out, JsonReadContext& context);
bool ReadBoolean(const JsonNode& node, bool& out, JsonReadContext& context);
// `is` points to a const noexcept test such as &JsonNode::is_array, and `kind` is the matching
// wording, such as "an array".
bool Expect(const JsonNode& node, bool (JsonNode::*is)() const noexcept, const char* kind, JsonReadContext& context);
// A non-finite double as JSON writes it (the text "NaN", "Infinity", "-Infinity").
JsonNode WriteDouble(double value);
}  // namespace Detail

// std::is_integral_v holds for bool as well, so the integer specialisation below has to exclude it
// explicitly.
template <>
struct JsonTraits<bool> {
    static constexpr bool kNullable = false;
    static bool Read(const JsonNode& node, bool& out, JsonReadContext& context) { return Detail::ReadBoolean(node, out, context); }
    static JsonNode Write(bool value) { return value; }
};

// Character types count as integers here, so the char 'A' is written as the number 65.
template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct JsonTraits<T> {
    static constexpr bool kNullable = false;
    static bool Read(const JsonNode& node, T& out, JsonReadContext& context) {
        if constexpr (std::is_signed_v<T>) {
            std::int64_t value = 0;
            // The limits of T go along with the read because the narrowing cast afterwards would
            // wrap silently: 300 cast to a signed 8-bit type gives 44.
            if (!Detail::ReadInteger(node, std::numeric_limits<T>::min(), static_cast<std::uint64_t>(std::numeric_limits<T>::max()), value, context)) return false;
            out = static_cast<T>(value);
        } else {
            std::uint64_t value = 0;
            if (!Detail::ReadUnsigned(node, std::numeric_limits<T>::max(), value, context)) return false;
            out = static_cast<T>(value);
        }
        return true;
    }
    static JsonNode Write(T value) { return value; }
};

template <class T>
    requires std::is_floating_point_v<T>
struct JsonTraits<T> {
    static constexpr bool kNullable = false;
    static bool Read(const JsonNode& node, T& out, JsonReadContext& context) {
        double value = 0;
        // A finite double outside T's range must be refused before the cast, which would be
        // undefined for it. For float the limit is about 3.4e38; within it the cast only rounds.
        if (!Detail::ReadDouble(node, static_cast<double>(std::numeric_limits<T>::max()), value, context)) return false;
        out = static_cast<T>(value);
        return true;
    }
    // A float is widened first, so 0.1f reaches WriteDouble as about 0.1000000015 and not as 0.1.
    static JsonNode Write(T value) { return Detail::WriteDouble(static_cast<double>(value)); }
};

template <>
struct JsonTraits<std::string> {
    static constexpr bool kNullable = false;
    static bool Read(const JsonNode& node, std::string& out, JsonReadContext& context) { return Detail::ReadText(node, out, context); }
    static JsonNode Write(const std::string& value) { return value; }
};

template <class T>
    requires std::is_enum_v<T>
struct JsonTraits<T> {
    static constexpr bool kNullable = false;
    using Underlying = std::underlying_type_t<T>;
    static bool Read(const JsonNode& node, T& out, JsonReadContext& context) {
        Underlying value{};
        // The number is checked only against the range of the underlying type, not against the
        // declared enumerators, so code that switches on the result should allow for other values.
        if (!JsonTraits<Underlying>::Read(node, value, context)) return false;
        out = static_cast<T>(value);
        return true;
    }
    static JsonNode Write(T value) { return static_cast<Underlying>(value); }
};

template <>
struct JsonTraits<DateTime> {
    static constexpr bool kNullable = false;
    static bool Read(const JsonNode& node, DateTime& out, JsonReadContext& context) {
        // The kind is tested first because get_ref throws when the node is not a string. A wrong
        // kind and an unparsable text both end as an empty `date` and share the failure below.
        const auto date = node.is_string() ? IsoDate::Parse(node.get_ref<const std::string&>()) : std::nullopt;
        if (!date) return context.Fail(std::string("expected an ISO 8601 date, found ") + DescribeJsonKind(node));
        out = *date;
        return true;
    }
    static JsonNode Write(DateTime value) { return IsoDate::Format(value); }
};

template <>
struct JsonTraits<JsonNode> {
    static constexpr bool kNullable = true;
    static bool Read(const JsonNode& node, JsonNode& out, JsonReadContext&) {
        out = node;
        return true;
    }
    static JsonNode Write(const JsonNode& value) { return value; }
};

template <class T>
struct JsonTraits<std::optional<T>> {
    static constexpr bool kNullable = true;
    static bool Read(const JsonNode& node, std::optional<T>& out, JsonReadContext& context) {
        // Null is taken here before T's reader sees it. For an optional list, null therefore gives
        // an empty optional, while [] gives an optional holding an empty list.
        if (node.is_null()) {
            out.reset();
            return true;
        }
        // T must be default-constructible, since its reader fills an existing object.
        T value{};
        if (!JsonTraits<T>::Read(node, value, context)) return false;
        out = std::move(value);
        return true;
    }
    static JsonNode Write(const std::optional<T>& value) { return value ? JsonTraits<T>::Write(*value) : JsonNode(nullptr); }
};

template <class T>
struct JsonTraits<std::vector<T>> {
    static constexpr bool kNullable = true;  // null reads as an empty list
    static bool Read(const JsonNode& node, std::vector<T>& out, JsonReadContext& context) {
        if (node.is_null()) {
            out.clear();
            return true;
        }
        if (!Detail::Expect(node, &JsonNode::is_array, "an array", context)) return false;
        // Elements gather in a local list, so a failure at the third element leaves `out` as it
        // was instead of holding the first two.
        std::vector<T> items;
        items.reserve(node.size());
        for (std::size_t i = 0; i < node.size(); ++i) {
            // The scope must be a named local: it lives until the end of this iteration and so
            // covers the element's read. The third element contributes "[2]" to the path.
            JsonPathScope scope(context, "[" + std::to_string(i) + "]");
            T item{};
            if (!JsonTraits<T>::Read(node[i], item, context)) return false;
            items.push_back(std::move(item));
        }
        out = std::move(items);
        return true;
    }
    static JsonNode Write(const std::vector<T>& items) {
        // Starting from an explicit array makes an empty list come out as [], since a
        // default-constructed node would be null.
        JsonNode array = JsonNode::array();
        for (const T& item : items) array.push_back(JsonTraits<T>::Write(item));
        return array;
    }
};

// Maps are objects; integer keys are written as their decimal digits.
template <class K, class V>
    requires(std::is_same_v<K, std::string> || (std::is_integral_v<K> && !std::is_same_v<K, bool>))
struct JsonTraits<std::map<K, V>> {
    static constexpr bool kNullable = true;
    static bool Read(const JsonNode& node, std::map<K, V>& out, JsonReadContext& context) {
        if (node.is_null()) {
            out.clear();
            return true;
        }
        if (!Detail::Expect(node, &JsonNode::is_object, "an object", context)) return false;
        std::map<K, V> items;
        for (auto it = node.begin(); it != node.end(); ++it) {
            JsonPathScope scope(context, "." + it.key());
            K key{};
            // JSON object keys are text, so an integer key is wrapped in a string node and goes
            // through the ordinary integer reader, which has to accept digits in text for this:
            // "42" becomes the key 42. The same range limits then apply to keys as to values.
            if constexpr (std::is_same_v<K, std::string>) {
                key = it.key();
            } else if (!JsonTraits<K>::Read(JsonNode(it.key()), key, context)) {
                return false;
            }
            V value{};
            if (!JsonTraits<V>::Read(it.value(), value, context)) return false;
            // If two key texts convert to the same integer, the one visited later replaces the
            // earlier one.
            items.insert_or_assign(std::move(key), std::move(value));
        }
        out = std::move(items);
        return true;
    }
    static JsonNode Write(const std::map<K, V>& items) {
        JsonNode object = JsonNode::object();
        for (const auto& [key, value] : items) {
            if constexpr (std::is_same_v<K, std::string>) {
                object[key] = JsonTraits<V>::Write(value);
            } else {
                // Narrow key types are promoted to int by std::to_string, so an 8-bit key of 65
                // becomes "65" and not the letter A.
                object[std::to_string(key)] = JsonTraits<V>::Write(value);
            }
        }
        return object;
    }
};

template <JsonDescribed T>
struct JsonTraits<T> {
    static constexpr bool kNullable = false;
    static bool Read(const JsonNode& node, T& out, JsonReadContext& context) {
        // Null is refused here like any other non-object; a record that may be absent needs
        // std::optional or an owning pointer around it.
        if (!Detail::Expect(node, &JsonNode::is_object, "an object", context)) return false;
        // Reading starts from a fresh T and not from `out`, so nothing `out` held before is merged
        // into the result.
        T value{};
        Detail::ReadMembers<T>(&value, node, context);
        out = std::move(value);
        return true;
    }
    static JsonNode Write(const T& value) {
        JsonNode object = JsonNode::object();
        Detail::WriteMembers<T>(&value, object);
        return object;
    }
};

namespace Detail {
// Reads an object as a B: the class its "$type" names (registered, and a B), else B itself.
// Returns a new B* owned by the caller, or null (after a Fail) when it cannot.
void* ReadPolymorphic(const JsonNode& node, std::type_index base, const JsonTypes::Entry* baseEntry, JsonReadContext& context);
// Writes `complete` (the most-derived object) with a leading "$type" when its class is not
// `declared`. Throws JsonError for an unregistered derived class.
JsonNode WritePolymorphic(const void* complete, std::type_index dynamic, std::type_index declared);

template <class B>
B* ReadPointer(const JsonNode& node, JsonReadContext& context) {
    const JsonTypes::Entry* self = nullptr;
    // An abstract B cannot be created, so it passes a null entry and leaves ReadPolymorphic no
    // class to fall back on; the object must then name a concrete one.
    if constexpr (!std::is_abstract_v<B>) {
        // This fallback entry is built once per B, on the first read, and is not added to the
        // registry. It lets B itself be read without registration. Its base list is empty because
        // B is already the type asked for.
        static const JsonTypes::Entry entry{"", typeid(B), [] { return static_cast<void*>(new B()); },
                                            [](void* p) { delete static_cast<B*>(p); }, {},
                                            [](void* p, const JsonNode& o, JsonReadContext& c) { return ReadMembers<B>(p, o, c); },
                                            [](const void* p, JsonNode& o) { WriteMembers<B>(p, o); }};
        self = &entry;
    }
    // The cast from void* makes no address adjustment, so ReadPolymorphic must return the address
    // of the B part, not that of the derived object around it.
    return static_cast<B*>(ReadPolymorphic(node, typeid(B), self, context));
}

template <class B>
JsonNode WritePointer(const B* value) {
    if (value == nullptr) return nullptr;
    // typeid looks at the object itself, not at the pointer's type, provided B has a virtual
    // function. An object that is exactly a B is written without a marker and needs no
    // registration.
    if (typeid(*value) == typeid(B)) {
        JsonNode object = JsonNode::object();
        WriteMembers<B>(value, object);
        return object;
    }
    // The cast to void* yields the start of the whole object, which the derived class's writer
    // expects. With several bases the B part may sit at an offset, and passing `value` itself
    // would then make that writer read from the wrong address. This cast compiles only for a
    // polymorphic B.
    return WritePolymorphic(dynamic_cast<const void*>(value), typeid(*value), typeid(B));
}
}  // namespace Detail

namespace Detail {
// Owning pointers to described records: null, or an object read as the class its "$type" names.
template <class Pointer, class B>
struct JsonPointerTraits {
    static constexpr bool kNullable = true;
    static bool Read(const JsonNode& node, Pointer& out, JsonReadContext& context) {
        if (node.is_null()) {
            out.reset();
            return true;
        }
        // The raw pointer is owned by this function until reset takes it over, so no step that can
        // fail or throw belongs in between.
        B* value = ReadPointer<B>(node, context);
        if (value == nullptr) return false;
        // Ownership is taken as a B*, for std::shared_ptr too, so B needs a virtual destructor if
        // a derived object may be stored.
        out.reset(value);
        return true;
    }
    static JsonNode Write(const Pointer& value) { return WritePointer<B>(value.get()); }
};
}  // namespace Detail

template <JsonDescribed B>
struct JsonTraits<std::unique_ptr<B>> : Detail::JsonPointerTraits<std::unique_ptr<B>, B> {};
// Sharing is not kept: two pointers to one object write it twice, and reading back gives two
// separate objects.
template <JsonDescribed B>
struct JsonTraits<std::shared_ptr<B>> : Detail::JsonPointerTraits<std::shared_ptr<B>, B> {};

// Builds the entry that lets Derived be handled through void*. Code that calls Register must
// include this header, as the template's body is here. List every base through which the class
// will be stored, indirect ones included: if Puppy derives from Dog and Dog from Animal, listing
// only Dog does not make Puppy acceptable as an Animal. Each base link casts to Derived first,
// because only that step lets the compiler apply the base's offset.
template <class Derived, class... Bases>
void JsonTypes::Register(std::string name) {
    static_assert(JsonDescribed<Derived>, "JsonTypes::Register: the class needs a static DescribeJson");
    static_assert((std::is_base_of_v<Bases, Derived> && ...), "JsonTypes::Register: list only bases of the class");
    Entry entry;
    entry.name = std::move(name);
    entry.type = typeid(Derived);
    // The void* made here is the address of a Derived, and destroy, read and write cast it back to
    // exactly that type. A pointer already converted to a base must not be given to them.
    entry.create = [] { return static_cast<void*>(new Derived()); };
    entry.destroy = [](void* p) { delete static_cast<Derived*>(p); };
    (entry.bases.emplace_back(typeid(Bases), [](void* p) -> void* { return static_cast<Bases*>(static_cast<Derived*>(p)); }), ...);
    entry.read = [](void* p, const JsonNode& o, JsonReadContext& c) { return Detail::ReadMembers<Derived>(p, o, c); };
    entry.write = [](const void* p, JsonNode& o) { Detail::WriteMembers<Derived>(p, o); };
    Add(std::move(entry));
}

}  // namespace Engine::Text
