/*
 * Builds the exception's text and keeps its parts.
 */
#include "services/network/RequestException.h"

#include <utility>

namespace Runtime::Network {

// The base is initialised first, so the text is made before errorDescription is moved from.
RequestException::RequestException(ErrorDescription errorDescription, std::string path)
    : std::runtime_error(errorDescription.ToString() + "\n"),
      _errorDescription(std::move(errorDescription)),
      _path(std::move(path)) {}

}  // namespace Runtime::Network
