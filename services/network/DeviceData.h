#pragma once

#include <string>

#include "engine/json/JsonTraits.h"
#include "engine/platform/RuntimePlatform.h"

namespace Runtime::User {

// One device of the account, as the keychain keeps it and the device requests send and receive.
struct DeviceData {
    std::string DeviceID;    // the device model name, "-" and a GUID
    std::string DeviceName;  // the device model name
    Engine::RuntimePlatform DeviceOS = Engine::RuntimePlatform::LinuxPlayer;  // written as its number

    static void DescribeJson(Engine::Text::JsonRecord<DeviceData>& r) {
        r.Member("deviceId", &DeviceData::DeviceID)
            .Member("deviceName", &DeviceData::DeviceName)
            .Member("deviceOS", &DeviceData::DeviceOS);
    }

    // "DeviceID: {id} | DeviceName: {name} | DeviceOS: {platform name}", for log lines.
    std::string ToString() const;
};

}  // namespace Runtime::User
