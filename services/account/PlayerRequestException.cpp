#include "services/account/PlayerRequestException.h"

#include <utility>

namespace Monetization::Account {

PlayerRequestException::PlayerRequestException(Runtime::Network::ErrorDescription errorDescription, std::string path)
    : std::runtime_error(errorDescription.ToString() + "\n"),
      _errorDescription(std::move(errorDescription)),
      _path(std::move(path)) {}

}  // namespace Monetization::Account
