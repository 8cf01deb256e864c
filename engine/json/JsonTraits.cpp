/*
 * Converts single JSON nodes to numbers, text, booleans and polymorphic objects, and some of them
 * back. A reader tries the kinds it accepts and ends a misfit in context.Fail, which throws in a
 * strict read and returns false in a lenient one, so callers must go by the result. Messages from
 * ExpectedButFound are given context.inSecret(), so that a secret value is not shown. Objects held
 * through a base go by the JsonTypes registry, which creates, reads, writes and upcasts them.
 */
#include "engine/json/JsonTraits.h"

#include <charconv>
#include <cstdlib>

#include "engine/json/JsonExcerpt.h"

namespace Engine::Text::Detail {

bool Expect(const JsonNode& node, bool (JsonNode::*is)() const noexcept, const char* kind, JsonReadContext& context) {
    if ((node.*is)()) return true;
    return context.Fail(ExpectedButFound(kind, node, context.inSecret()));
}

// Integers from JSON integers, from numbers without a fraction, and from text holding one.
bool ReadInteger(const JsonNode& node, std::int64_t min, std::uint64_t max, std::int64_t& out, JsonReadContext& context) {
    bool fits = false;
    std::int64_t value = 0;
    // Must come before is_number_integer, which is also true for unsigned numbers; read as signed,
    // 18446744073709551615 would become -1.
    if (node.is_number_unsigned()) {
        const auto v = node.get<std::uint64_t>();
        fits = IntegerInRange(v, max);
        value = static_cast<std::int64_t>(v);
    } else if (node.is_number_integer()) {
        value = node.get<std::int64_t>();
        fits = IntegerInRange(value, min, max);
    } else if (node.is_number_float()) {
        const double d = node.get<double>();
        // 7.0 is taken as 7, while 1.5 fails because trunc gives 1.
        fits = std::isfinite(d) && std::trunc(d) == d && d >= static_cast<double>(min) && d <= static_cast<double>(max);
        value = fits ? static_cast<std::int64_t>(d) : 0;
    } else if (node.is_string()) {
        const std::string& text = node.get_ref<const std::string&>();
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be the number: "6" fits, but "6x" and "7.0" stop before the end and
        // fail.
        fits = error == std::errc() && end == text.data() + text.size() && !text.empty() &&
               IntegerInRange(value, min, max);
    }
    if (!fits) return context.Fail(ExpectedButFound("an integer in range", node, context.inSecret()));
    out = value;
    return true;
}

bool ReadUnsigned(const JsonNode& node, std::uint64_t max, std::uint64_t& out, JsonReadContext& context) {
    // Values above INT64_MAX can only be taken here, since ReadInteger delivers a signed result.
    // Everything else goes on to it, including an unsigned number above max, such as 300 for a max
    // of 255, which then fails there with the usual message.
    if (node.is_number_unsigned() && node.get<std::uint64_t>() <= max) {
        out = node.get<std::uint64_t>();
        return true;
    }
    std::int64_t value = 0;
    if (!ReadInteger(node, 0, std::min<std::uint64_t>(max, INT64_MAX), value, context)) return false;
    out = static_cast<std::uint64_t>(value);
    return true;
}

bool ReadDouble(const JsonNode& node, double maxMagnitude, double& out, JsonReadContext& context) {
    if (node.is_number()) {
        // Written before the range check, so out may have changed even when the result is false.
        out = node.get<double>();
        if (!std::isfinite(out) || std::fabs(out) <= maxMagnitude) return true;
        return context.Fail(ExpectedButFound("a number in range", node, context.inSecret()));
    }
    if (node.is_string()) {
        const std::string& text = node.get_ref<const std::string&>();
        // JSON has no literals for these three values; the spellings match those of WriteDouble,
        // so they survive a round trip.
        if (text == "NaN") return out = std::numeric_limits<double>::quiet_NaN(), true;
        if (text == "Infinity") return out = std::numeric_limits<double>::infinity(), true;
        if (text == "-Infinity") return out = -std::numeric_limits<double>::infinity(), true;
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        // "1.5kg" fails because strtod stops at the k.
        if (!text.empty() && end == text.c_str() + text.size()) {
            out = value;
            if (!std::isfinite(out) || std::fabs(out) <= maxMagnitude) return true;
            return context.Fail(ExpectedButFound("a number in range", node, context.inSecret()));
        }
    }
    return context.Fail(ExpectedButFound("a number", node, context.inSecret()));
}

// Text from strings; numbers and booleans are taken in their JSON spelling.
bool ReadText(const JsonNode& node, std::string& out, JsonReadContext& context) {
    if (node.is_string()) {
        out = node.get<std::string>();
        return true;
    }
    if (node.is_number() || node.is_boolean()) {
        // Spelled from the parsed value, not the source text: 1.50 becomes "1.5".
        out = node.dump();
        return true;
    }
    return context.Fail(ExpectedButFound("a string", node, context.inSecret()));
}

bool ReadBoolean(const JsonNode& node, bool& out, JsonReadContext& context) {
    if (node.is_boolean()) {
        out = node.get<bool>();
        return true;
    }
    // Only these exact spellings count; "True" and the number 1 are misfits.
    if (node.is_string() && (node == "true" || node == "false")) {
        out = node == "true";
        return true;
    }
    return context.Fail(ExpectedButFound("a boolean", node, context.inSecret()));
}

JsonNode WriteDouble(double value) {
    // Written as text because dump() would turn a NaN or infinite number into null.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return value;
}

// Creates the class named by "$type", or the base itself when there is no marker and baseEntry is
// given. The result points to the base part of a new object that the caller then owns; null means
// a lenient misfit.
void* ReadPolymorphic(const JsonNode& node, std::type_index base, const JsonTypes::Entry* baseEntry, JsonReadContext& context) {
    if (!Expect(node, &JsonNode::is_object, "an object", context)) return nullptr;
    const JsonTypes::Entry* entry = baseEntry;
    if (const auto marker = node.find("$type"); marker != node.end()) {
        entry = marker->is_string() ? JsonTypes::Find(marker->get_ref<const std::string&>()) : nullptr;
        // Checked before anything is created, so a registered class that does not derive from base
        // is refused as well.
        if (entry == nullptr || !JsonTypes::IsA(*entry, base)) {
            JsonPathScope scope(context, ".$type");
            context.Fail(JsonExcerpt(*marker) + " is not a registered type of this member");
            return nullptr;
        }
    } else if (entry == nullptr) {
        context.Fail("an object of an abstract type needs \"$type\"");
        return nullptr;
    }
    void* instance = entry->create();
    try {
        entry->read(instance, node, context);
    } catch (...) {
        // A void pointer has no destructor to rely on, so the half-read object is freed here
        // before the error goes on.
        entry->destroy(instance);
        throw;
    }
    // The base part may lie at another address than the object, so the pointer must be adjusted
    // while the real class is still known.
    return JsonTypes::Upcast(*entry, instance, base);
}

JsonNode WritePolymorphic(const void* complete, std::type_index dynamic, std::type_index declared) {
    const JsonTypes::Entry* entry = JsonTypes::Find(dynamic);
    if (entry == nullptr || !JsonTypes::IsA(*entry, declared)) {
        throw JsonError(std::string("cannot write an object of a class not registered with JsonTypes as a ") + declared.name());
    }
    JsonNode object = JsonNode::object();
    // Set first, as the node keeps insertion order and the marker should precede the members.
    object["$type"] = entry->name;
    entry->write(complete, object);
    return object;
}

}  // namespace Engine::Text::Detail
