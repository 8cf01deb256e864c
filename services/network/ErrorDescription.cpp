#include "services/network/ErrorDescription.h"

namespace Runtime::Network {

std::string ErrorDescription::ToString() const {
    return "Description: " + Description + " | Code: " + std::to_string(Code) +
           " | StatusCode: " + StatusCode;
}

}  // namespace Runtime::Network
