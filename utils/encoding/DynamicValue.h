#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "utils/encoding/CodecError.h"
#include "utils/encoding/Detail/Box.h"
#include "utils/encoding/DynamicArray.h"
#include "utils/encoding/DynamicMap.h"
#include "utils/encoding/ValueKind.h"
#include "utils/encoding/ValueTypes.h"

namespace Utils::Encoding {

class Record;
class DynamicValue;
using DynamicList = std::vector<DynamicValue>;

namespace Detail {
struct QueueItems {
    DynamicList items;  // front to back
    bool operator==(const QueueItems&) const = default;
};
struct StackItems {
    DynamicList items;  // bottom to top
    bool operator==(const StackItems&) const = default;
};
// Alternatives in ValueKind order, so that the variant index is the kind.
using ValueStorage = std::variant<std::monostate, bool, std::uint8_t, std::int8_t, char16_t, std::int16_t,
    std::uint16_t, std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, float, double, DateTime, Vector2,
    Vector3, Vector4, Color, Color32, Rect, Quaternion, Bounds, EnumValue, std::u16string, DynamicMap,
    DynamicList, QueueItems, StackItems, Box<DynamicArray>, std::shared_ptr<Record>>;

template <class T, class Variant>
struct IsAlternative;
template <class T, class... Ts>
struct IsAlternative<T, std::variant<Ts...>> : std::bool_constant<(std::is_same_v<T, Ts> || ...)> {};

template <class T, class Variant>
struct AlternativeIndex;
template <class T, class... Ts>
struct AlternativeIndex<T, std::variant<Ts...>> {
    static constexpr std::size_t value = [] {
        std::size_t index = 0;
        bool found = false;
        ((found = found || std::is_same_v<T, Ts>, index += found ? 0 : 1), ...);
        return index;
    }();
};
}  // namespace Detail

// Types that a value holds directly: the scalar and engine types, std::u16string (text),
// DynamicMap, DynamicList (list), DynamicArray and std::shared_ptr<Record>.
template <class T>
concept DynamicValueType = (Detail::IsAlternative<T, Detail::ValueStorage>::value && !std::is_same_v<T, std::monostate>
                               && !std::is_same_v<T, Detail::QueueItems> && !std::is_same_v<T, Detail::StackItems>
                               && !std::is_same_v<T, Detail::Box<DynamicArray>>)
                        || std::is_same_v<T, DynamicArray>;

// One node of the value tree that the codecs and prefs files carry. Scalars, texts, maps, lists,
// queues, stacks and arrays are held by value (copying copies the subtree); records are shared
// instances, so a record referenced twice stays one instance. Equality is kind-exact: the 32-bit
// integer 1 and the 64-bit integer 1 differ; records compare by type and fields.
class DynamicValue {
public:
    DynamicValue() = default;  // null
    template <DynamicValueType T>
    DynamicValue(T value) {  // NOLINT: implicit on purpose, the type names the kind
        if constexpr (std::is_same_v<T, DynamicArray>) {
            _data.emplace<Detail::Box<DynamicArray>>(std::move(value));
        } else {
            _data.emplace<T>(std::move(value));
        }
    }
    DynamicValue(const char16_t* text) : _data(std::u16string(text)) {}  // NOLINT
    DynamicValue(std::u16string_view text) : _data(std::u16string(text)) {}  // NOLINT

    static DynamicValue FromUtf8(std::string_view text);
    static DynamicValue Queue(DynamicList frontToBack);
    static DynamicValue Stack(DynamicList bottomToTop);

    // The kind of values held as type T.
    template <DynamicValueType T>
    static constexpr ValueKind KindOf = std::is_same_v<T, DynamicArray>
        ? ValueKind::Array
        : static_cast<ValueKind>(Detail::AlternativeIndex<T, Detail::ValueStorage>::value);

    ValueKind kind() const { return static_cast<ValueKind>(_data.index()); }
    bool IsNull() const { return _data.index() == 0; }

    // The held value when it is of exactly type T (DynamicList: a list), else nullptr.
    template <DynamicValueType T>
    const T* TryAs() const {
        if constexpr (std::is_same_v<T, DynamicArray>) {
            auto* box = std::get_if<Detail::Box<DynamicArray>>(&_data);
            return box ? &**box : nullptr;
        } else {
            return std::get_if<T>(&_data);
        }
    }
    template <DynamicValueType T>
    T* TryAs() {
        return const_cast<T*>(static_cast<const DynamicValue*>(this)->TryAs<T>());
    }
    template <DynamicValueType T>
    bool Is() const { return TryAs<T>() != nullptr; }
    // Throws ValueKindError when the value is not of exactly type T.
    template <DynamicValueType T>
    const T& As() const {
        if (const T* value = TryAs<T>()) return *value;
        ThrowKindError(KindOf<T>);
    }

    // Items of a list, queue (front first) or stack (bottom first); nullptr for other kinds.
    const DynamicList* TryItems() const;
    DynamicList* TryItems();

    // The text as UTF-8 (lone surrogates become U+FFFD). Throws ValueKindError for other kinds.
    std::string ToUtf8() const;
    // A short human-readable form for messages: "Int32 5", "Text \"abc\"", "Map(3)".
    std::string ToString() const;

    bool operator==(const DynamicValue& other) const;

private:
    [[noreturn]] void ThrowKindError(ValueKind expected) const;

    Detail::ValueStorage _data;
};

}  // namespace Utils::Encoding
