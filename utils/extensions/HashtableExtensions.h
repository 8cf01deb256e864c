#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/math/Color32.h"
#include "utils/encoding/DynamicValue.h"

namespace Utils::Extensions {

// The untyped table of the system: keys and values of any kind, in insertion order.
using Hashtable = Encoding::DynamicMap;

// Typed reads and chained writes on a Hashtable whose keys are texts. Kinds are exact, as in a
// cast: a value of another kind throws Encoding::ValueKindError where a cast is said to fail.
class HashtableExtensions {
public:
    // The value as T; T's default when the key is absent or holds null. Another kind throws.
    template <Encoding::DynamicValueType T>
    static T Get(const Hashtable& data, std::u16string_view key) {
        const Encoding::DynamicValue* value = data.Find(key);
        if (value == nullptr || value->IsNull()) return T{};
        return value->As<T>();
    }
    // The value when it is of kind T, else `defaultValue`.
    template <Encoding::DynamicValueType T>
    static T Get(const Hashtable& data, std::u16string_view key, T defaultValue) {
        const Encoding::DynamicValue* value = data.Find(key);
        const T* typed = value != nullptr ? value->TryAs<T>() : nullptr;
        return typed != nullptr ? *typed : defaultValue;
    }

    // An Int32, Float32 or Float64 as float; `defaultValue` for anything else.
    static float GetFloat(const Hashtable& data, std::u16string_view key, float defaultValue = 0.f);
    // A Float32 or Float64 cut toward zero and saturated to the int range (NaN gives 0); any other
    // kind must be Int32 (else throws). `defaultValue` when absent or null.
    static int GetInt(const Hashtable& data, std::u16string_view key, int defaultValue = 0);
    // As GetInt for 64 bits; an Int32 is widened, any other kind must be Int64.
    static long long GetLong(const Hashtable& data, std::u16string_view key, long long defaultValue = 0);
    // Get<Color32>(data, key, defaultColor) with its alpha replaced by opacity * 255 cut toward
    // zero; opacity is clamped to [0, 1] (1 gives 255, 0.5 gives 127).
    static Engine::Color32 GetColor32(const Hashtable& data, std::u16string_view key,
                                      Engine::Color32 defaultColor, float opacity = 1.f);

    // Adds the pair; throws std::invalid_argument when the key is already present.
    static Hashtable& AddValue(Hashtable& data, Encoding::DynamicValue key, Encoding::DynamicValue value);
    // Adds alternating key, value, key, value ... pairs in order; an odd last element is ignored.
    static Hashtable& AddValues(Hashtable& data, std::initializer_list<Encoding::DynamicValue> keys);
    // A copy keyed by text: text keys as UTF-8, other keys in their DynamicValue::ToString form.
    // Throws std::invalid_argument when two keys give the same text.
    static std::unordered_map<std::string, Encoding::DynamicValue> ToDictionary(const Hashtable& data);
};

}  // namespace Utils::Extensions
