#pragma once

#include <optional>
#include <string>

#include "services/network/Response.h"

namespace Runtime::Network {

// What one request to the backend brought back.
template <class T>
struct ServiceAnswer {
    // Read from the answer's first line; absent when that line is empty or not a JSON object.
    std::optional<Response<T>> Envelope;
    // The answer's HTTP status (below 400: higher ones end as a RequestException).
    long StatusCode = 0;
    // The absolute path of the request's address ("/v1/user/whoami").
    std::string Path;
};

}  // namespace Runtime::Network
