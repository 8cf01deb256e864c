#pragma once

#include <stdexcept>
#include <string>

#include "services/network/ErrorDescription.h"

namespace Runtime::Network {

// The failure of one backend call. what() is "Description: {description} | Code: {code} |
// StatusCode: {status text}" and a line break; callers recognise backend errors by searching it
// ("Code: 1404").
class RequestException : public std::runtime_error {
public:
    RequestException(ErrorDescription errorDescription, std::string path);

    const ErrorDescription& errorDescription() const { return _errorDescription; }
    // The absolute path of the request's address ("/v1/user/whoami").
    const std::string& path() const { return _path; }

private:
    ErrorDescription _errorDescription;
    std::string _path;
};

}  // namespace Runtime::Network
