#include "engine/json/JsonLimits.h"

#include <nlohmann/json.hpp>

#include "engine/json/JsonExcerpt.h"


namespace Engine {
namespace {

std::string Megabytes(std::size_t bytes) {
    constexpr std::size_t kMegabyte = 1024 * 1024;
    return bytes % kMegabyte == 0 ? std::to_string(bytes / kMegabyte) + " MB" : std::to_string(bytes) + " bytes";
}

// The parser's message without its id and without the text it last read, which may be long or
// part of a secret: "parse error at line 1, column 5: syntax error while parsing value - invalid literal".
std::string Describe(const std::exception& invalid) {
    std::string_view message = invalid.what();
    if (const auto id = message.find("] "); message.starts_with("[json.exception") && id != std::string_view::npos) {
        message.remove_prefix(id + 2);
    }
    message = message.substr(0, message.find("; last read"));
    return CutText(message, 160);  // "number overflow parsing '1e9999...'" repeats the number
}

// Thrown from the parser's callback to stop at the first value beyond a limit; the parser then
// frees what it built so far.
struct LimitExceeded {
    std::string reason;
};

}  // namespace

std::string DescribeSizeLimit(std::size_t maxBytes) { return "is larger than " + Megabytes(maxBytes); }

JsonLimits JsonLimits::Content() {
    JsonLimits limits;
    limits.maxBytes = 16 * 1024 * 1024;
    limits.maxStringBytes = 1024 * 1024;
    return limits;
}

template <class JsonType>
std::optional<JsonType> ParseJson(std::string_view text, std::string& error, const JsonLimits& limits) {
    if (text.size() > limits.maxBytes) {
        error = DescribeSizeLimit(limits.maxBytes);
        return std::nullopt;
    }
    using Event = typename JsonType::parse_event_t;
    // The callback's depth counts the arrays and objects around the one that starts.
    const auto check = [&limits](int depth, Event event, JsonType& parsed) {
        if ((event == Event::object_start || event == Event::array_start) &&
            static_cast<std::size_t>(depth) >= limits.maxDepth) {
            throw LimitExceeded{"nests deeper than " + std::to_string(limits.maxDepth) + " levels"};
        }
        if ((event == Event::key || event == Event::value) && parsed.is_string() &&
            parsed.template get_ref<const std::string&>().size() > limits.maxStringBytes) {
            throw LimitExceeded{"holds a text longer than " + Megabytes(limits.maxStringBytes)};
        }
        return true;
    };
    try {
        return JsonType::parse(text, check);
    } catch (const LimitExceeded& exceeded) {
        error = exceeded.reason;
    } catch (const typename JsonType::exception& invalid) {  // a syntax error, or a number out of range
        error = "not valid JSON: " + Describe(invalid);
    }
    return std::nullopt;
}

template std::optional<nlohmann::json> ParseJson(std::string_view, std::string&, const JsonLimits&);
template std::optional<nlohmann::ordered_json> ParseJson(std::string_view, std::string&, const JsonLimits&);

}  // namespace Engine
