#pragma once

#include <string>

#include "engine/json/JsonRecord.h"

namespace Utils {

// The error part of a JSON-RPC reply; lower-case member names (code, message, data) read too.
struct ErrorData {
    static void DescribeJson(Engine::Text::JsonRecord<ErrorData>& r) {
        r.Member("Code", &ErrorData::Code)
            .Member("Message", &ErrorData::Message)
            .Member("Data", &ErrorData::Data);
    }

    int Code = 0;
    std::string Message;
    std::string Data;
};

}  // namespace Utils
