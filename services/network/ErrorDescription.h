#pragma once

#include <string>
#include <utility>

#include "engine/json/JsonTraits.h"

namespace Runtime::Network {

// A failed backend call: the error record of an answer, or the one the client makes for a
// transport failure.
struct ErrorDescription {
    // The backend's error code, the HTTP status, 408 (time-out) or 400 (other transport failure).
    int Code = 0;
    std::string Description;
    // Status text; for a transport failure the failure's name ("Timeout", "ConnectFailure", ...).
    std::string StatusCode;

    ErrorDescription() = default;
    ErrorDescription(int code, std::string description, std::string statusCode)
        : Code(code), Description(std::move(description)), StatusCode(std::move(statusCode)) {}

    static void DescribeJson(Engine::Text::JsonRecord<ErrorDescription>& r) {
        r.Member("Code", &ErrorDescription::Code)
            .Member("Description", &ErrorDescription::Description)
            .Member("StatusCode", &ErrorDescription::StatusCode);
    }

    // "Description: {Description} | Code: {Code} | StatusCode: {StatusCode}".
    std::string ToString() const;
};

}  // namespace Runtime::Network
