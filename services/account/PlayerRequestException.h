#pragma once

#include <stdexcept>
#include <string>

#include "services/network/ErrorDescription.h"

namespace Monetization::Account {

// A failed account request as the account side describes it. what() is "Description: {description}
// | Code: {code} | StatusCode: {status text}" and a line break.
class PlayerRequestException : public std::runtime_error {
public:
    PlayerRequestException(Runtime::Network::ErrorDescription errorDescription, std::string path);

    const Runtime::Network::ErrorDescription& ErrorDescription() const { return _errorDescription; }
    // The request path or origin that failed.
    const std::string& Path() const { return _path; }

private:
    Runtime::Network::ErrorDescription _errorDescription;
    std::string _path;
};

}  // namespace Monetization::Account
