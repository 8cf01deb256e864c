/*
 * Joins the three members into one line of text, the platform by name.
 */
#include "services/network/DeviceData.h"

namespace Runtime::User {

std::string DeviceData::ToString() const {
    return "DeviceID: " + DeviceID + " | DeviceName: " + DeviceName +
           " | DeviceOS: " + std::string(Engine::ToString(DeviceOS));
}

}  // namespace Runtime::User
