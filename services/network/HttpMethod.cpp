#include "services/network/HttpMethod.h"

namespace Runtime::Network {

std::string_view ToString(HttpMethod method) {
    switch (method) {
        case HttpMethod::Get:
            return "GET";
        case HttpMethod::Post:
            return "POST";
        case HttpMethod::Delete:
            return "DELETE";
    }
    return "";
}

}  // namespace Runtime::Network
