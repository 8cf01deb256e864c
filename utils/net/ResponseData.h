#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/JsonRecord.h"
#include "engine/json/JsonTraits.h"
#include "utils/net/ErrorData.h"

namespace Utils {

// A JSON-RPC reply envelope; lower-case member names (id, jsonrpc, result, error) read too.
template <class T>
struct ResponseData {
    static void DescribeJson(Engine::Text::JsonRecord<ResponseData>& r) {
        r.Member("Id", &ResponseData::Id)
            .Member("JsonRpc", &ResponseData::JsonRpc)
            .Member("Result", &ResponseData::Result)
            .Member("Error", &ResponseData::Error);
    }

    std::int64_t Id = 0;
    std::string JsonRpc;
    T Result{};
    std::optional<ErrorData> Error;  // empty when the call succeeded
};

}  // namespace Utils
