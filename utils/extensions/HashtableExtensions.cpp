#include "utils/extensions/HashtableExtensions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace Utils::Extensions {

using Encoding::DynamicValue;

namespace {

// A floating value cut toward zero, kept within Integer's range; NaN gives 0.
template <class Integer>
Integer SaturatingTruncate(double value) {
    if (std::isnan(value)) return 0;
    constexpr auto kMin = static_cast<double>(std::numeric_limits<Integer>::min());
    constexpr auto kMax = static_cast<double>(std::numeric_limits<Integer>::max());
    if (value <= kMin) return std::numeric_limits<Integer>::min();
    if (value >= kMax) return std::numeric_limits<Integer>::max();
    return static_cast<Integer>(std::trunc(value));
}

const double* FloatingValue(const DynamicValue& value, double& storage) {
    if (const float* f = value.TryAs<float>()) return &(storage = *f);
    return value.TryAs<double>();
}

template <class Integer>
Integer GetInteger(const Hashtable& data, std::u16string_view key, Integer defaultValue) {
    const DynamicValue* value = data.Find(key);
    if (value == nullptr || value->IsNull()) return defaultValue;
    double storage = 0;
    if (const double* floating = FloatingValue(*value, storage))
        return SaturatingTruncate<Integer>(*floating);
    if constexpr (!std::is_same_v<Integer, std::int32_t>) {
        if (const std::int32_t* narrow = value->TryAs<std::int32_t>()) return *narrow;
    }
    return value->As<Integer>();
}

[[noreturn]] void ThrowDuplicateKey(const std::string& key) {
    throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
}

}  // namespace

float HashtableExtensions::GetFloat(const Hashtable& data, std::u16string_view key, float defaultValue) {
    const DynamicValue* value = data.Find(key);
    if (value == nullptr) return defaultValue;
    double storage = 0;
    if (const double* floating = FloatingValue(*value, storage)) return static_cast<float>(*floating);
    if (const std::int32_t* integer = value->TryAs<std::int32_t>()) return static_cast<float>(*integer);
    return defaultValue;
}

int HashtableExtensions::GetInt(const Hashtable& data, std::u16string_view key, int defaultValue) {
    return GetInteger<std::int32_t>(data, key, defaultValue);
}

long long HashtableExtensions::GetLong(const Hashtable& data, std::u16string_view key,
                                       long long defaultValue) {
    return GetInteger<std::int64_t>(data, key, defaultValue);
}

Engine::Color32 HashtableExtensions::GetColor32(const Hashtable& data, std::u16string_view key,
                                                Engine::Color32 defaultColor, float opacity) {
    Engine::Color32 color = Get<Engine::Color32>(data, key, defaultColor);
    const float clamped = opacity > 0.f ? std::min(opacity, 1.f) : 0.f;  // NaN and negatives give 0
    color.a = static_cast<std::uint8_t>(clamped * 255.f);
    return color;
}

Hashtable& HashtableExtensions::AddValue(Hashtable& data, DynamicValue key, DynamicValue value) {
    if (data.Contains(key)) ThrowDuplicateKey(key.ToString());
    data.Append(std::move(key), std::move(value));
    return data;
}

Hashtable& HashtableExtensions::AddValues(Hashtable& data, std::initializer_list<DynamicValue> keys) {
    for (auto it = keys.begin(); it != keys.end() && std::next(it) != keys.end(); it += 2)
        AddValue(data, *it, *std::next(it));
    return data;
}

std::unordered_map<std::string, DynamicValue> HashtableExtensions::ToDictionary(const Hashtable& data) {
    std::unordered_map<std::string, DynamicValue> dictionary;
    dictionary.reserve(data.size());
    for (const auto& [key, value] : data) {
        std::string text = key.Is<std::u16string>() ? key.ToUtf8() : key.ToString();
        if (!dictionary.emplace(text, value).second) ThrowDuplicateKey(text);
    }
    return dictionary;
}

}  // namespace Utils::Extensions
