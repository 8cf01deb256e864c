#pragma once

#include "services/account/Keychain.h"
#include "services/network/DeviceData.h"

namespace iOSKeychain {
class KeychainConfig;
}

namespace Runtime::User {

// The device record the account registers, kept in the keychain under "current_device". Made
// once per install: the model name, "-" and a new GUID as id, the model name, the running
// platform; it changes only when the entry is lost.
class LocalDevice {
public:
    // Reads the record; when the entry is missing or not a device record (a warning), makes a new
    // one and stores it. Throws iOSKeychain::KeychainException when the new record cannot be
    // stored.
    explicit LocalDevice(const iOSKeychain::KeychainConfig& keychainConfig);

    const DeviceData& CurrentDevice() const { return _currentDevice; }

private:
    static DeviceData MakeDevice();

    iOSKeychain::Keychain _keychain;
    DeviceData _currentDevice;
};

}  // namespace Runtime::User
