/*
 * Checks a posted batch of analytics records and stores it whole or not at all. Handle tests the
 * content type, parses the body, then walks the records and collects the name and JSON text of
 * each. The database is called once, after the last record has passed, so a bad record at any
 * position leaves nothing stored.
 */
#include "tools/backend/IngestService.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "tools/backend/Detail/RequestBody.h"

namespace Backend {
namespace {

std::string Lowered(std::string text) {
    // tolower is undefined for negative values other than EOF, so the char passes through unsigned
    // char first.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// "application/json", alone or with "charset=utf-8" (any case, any blanks).
bool IsJsonUtf8(const std::string& contentType) {
    std::string type = Lowered(contentType);
    type.erase(std::remove(type.begin(), type.end(), ' '), type.end());
    return type == "application/json" || type == "application/json;charset=utf-8";
}

bool IsRecord(const nlohmann::ordered_json& record) {
    // contains() has to come before operator[], which on a const object requires the key to exist.
    if (!record.is_object() || !record.contains("event") || !record["event"].is_string()) return false;
    const auto properties = record.find("properties");
    if (properties == record.end() || !properties->is_object()) return false;
    const auto token = properties->find("token");
    const auto distinctId = properties->find("distinct_id");
    return token != properties->end() && token->is_string() && distinctId != properties->end() && distinctId->is_string();
}

}  // namespace

IngestAnswer IngestService::Handle(const std::string& contentType, const std::string& body, const std::string& receivedAt) {
    if (!IsJsonUtf8(contentType)) return {415, "the body must be application/json in UTF-8\n"};
    const auto batch = Detail::ParseBody(body);
    if (!batch || !batch->is_array()) return {400, "the body must be a JSON array of records\n"};
    std::vector<std::pair<std::string, std::string>> events;
    for (const auto& record : *batch) {
        if (!IsRecord(record)) return {400, "each record needs \"event\" and \"properties\" with \"token\" and \"distinct_id\"\n"};
        events.emplace_back(record["event"].get<std::string>(), record.dump());
    }
    // An empty array is a valid batch: it skips the database and still gets 200.
    if (!events.empty()) _database.AddEvents(events, receivedAt);
    return {200, "1"};
}

}  // namespace Backend
