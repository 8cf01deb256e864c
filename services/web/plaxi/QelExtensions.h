#pragma once

#include <string>
#include <vector>

#include "services/network/AbTestModel.h"
#include "services/network/DeviceData.h"

namespace Runtime::Plaxi {

// Small helpers over the account's device list and the backend's analytics event switches.
class QelExtensions {
public:
    // True when a device has exactly this id (case-sensitive); stops at the first.
    static bool ContainsExt(const std::vector<User::DeviceData>& devices, const std::string& deviceId);
    // The first device with exactly this id in `device`, and true; otherwise an empty record and false.
    static bool TryGetDevice(const std::vector<User::DeviceData>& devices, const std::string& deviceId,
                             User::DeviceData& device);
    // The names of the enabled events, in list order.
    static std::vector<std::string> GetActiveEvents(const std::vector<Network::AbTestModel::Event>& events);
};

}  // namespace Runtime::Plaxi
