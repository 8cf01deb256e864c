#pragma once

#include <string_view>

namespace Runtime::Network {

// The HTTP methods the backend's endpoints use.
enum class HttpMethod { Get, Post, Delete };

// "GET", "POST", "DELETE".
std::string_view ToString(HttpMethod method);

}  // namespace Runtime::Network
