/*
 * Chooses which stored records go into the next upload and writes them as a JSON array, either as
 * they are or with the token masked. Both writers share Collect and Dump, so the logged body
 * differs from the sent one only in the mask.
 */
#include "services/analytics/Detail/UploadBody.h"

#include <algorithm>

namespace Analytics::Detail {
namespace {

using Engine::Text::JsonNode;

constexpr const char* kMask = "***";

JsonNode Collect(const JsonNode& records, const std::vector<std::string>& keys, bool masked) {
    JsonNode array = JsonNode::array();
    for (const std::string& key : keys) {
        auto found = records.find(key);
        // A key whose record is gone is skipped, so the array can be shorter than the key list.
        if (found == records.end()) continue;
        // A copy, so masking leaves the stored record and its real token untouched.
        JsonNode record = *found;
        if (masked && record.is_object()) {
            auto properties = record.find("properties");
            if (properties != record.end() && properties->is_object() && properties->contains("token"))
                (*properties)["token"] = kMask;
        }
        array.push_back(std::move(record));
    }
    return array;
}

// Indent -1 gives one compact line. The replace handler matters because the library's default
// throws on invalid UTF-8.
std::string Dump(const JsonNode& value) { return value.dump(-1, ' ', false, JsonNode::error_handler_t::replace); }

}  // namespace

std::vector<std::string> SelectBatch(const JsonNode& records, int maxEvents) {
    std::vector<std::string> keys;
    if (!records.is_object()) return keys;
    const bool whole = records.size() <= static_cast<std::size_t>(std::max(maxEvents, 0));
    const double limit = maxEvents * 0.5;
    for (const auto& [key, record] : records.items()) {
        // The size is tested before each push, which gives the extra record: for a limit of 5,
        // sizes 0, 1 and 2 are not above 2.5, so three keys are taken. A negative limit takes
        // none.
        if (!whole && static_cast<double>(keys.size()) > limit) break;
        keys.push_back(key);
    }
    return keys;
}

std::string WriteBody(const JsonNode& records, const std::vector<std::string>& keys) {
    return Dump(Collect(records, keys, false));
}

std::string WriteMaskedBody(const JsonNode& records, const std::vector<std::string>& keys) {
    return Dump(Collect(records, keys, true));
}

}  // namespace Analytics::Detail
