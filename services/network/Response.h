#pragma once

#include <optional>
#include <string>

#include "engine/json/JsonTraits.h"
#include "services/network/ErrorDescription.h"

namespace Runtime::Network {

// The envelope of every backend answer. Read leniently, member names without regard to case
// ("data" fills Data); a member that is missing or does not fit stays empty.
template <class T>
struct Response {
    std::optional<T> Data;                  // the result; absent when the call failed
    std::optional<ErrorDescription> Error;  // present when the backend reports a failure
    std::string Description;                // free text of the backend

    static void DescribeJson(Engine::Text::JsonRecord<Response>& r) {
        r.Member("Data", &Response::Data)
            .Member("Error", &Response::Error)
            .Member("Description", &Response::Description);
    }
};

}  // namespace Runtime::Network
