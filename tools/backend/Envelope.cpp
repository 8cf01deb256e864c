/*
 * Builds each answer as one ordered JSON object, so members keep the order written here.
 */
#include "tools/backend/Envelope.h"

namespace Backend {

std::string Envelope::Data(const nlohmann::ordered_json& data) {
    // Indent -1 keeps the answer on one line, and the replace handler substitutes invalid UTF-8
    // where dump would otherwise throw.
    return nlohmann::ordered_json{{"data", data}, {"error", nullptr}, {"description", "OK"}}.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

std::string Envelope::Error(int code, const std::string& description, const std::string& statusCode) {
    const nlohmann::ordered_json error = {{"code", code}, {"description", description}, {"statusCode", statusCode}};
    return nlohmann::ordered_json{{"data", nullptr}, {"error", error}, {"description", description}}.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace Backend
