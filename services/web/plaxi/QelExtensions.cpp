#include "services/web/plaxi/QelExtensions.h"

#include <algorithm>

namespace Runtime::Plaxi {

bool QelExtensions::ContainsExt(const std::vector<User::DeviceData>& devices, const std::string& deviceId) {
    return std::any_of(devices.begin(), devices.end(),
                       [&](const User::DeviceData& device) { return device.DeviceID == deviceId; });
}

bool QelExtensions::TryGetDevice(const std::vector<User::DeviceData>& devices, const std::string& deviceId,
                                 User::DeviceData& device) {
    const auto found = std::find_if(devices.begin(), devices.end(),
                                    [&](const User::DeviceData& candidate) { return candidate.DeviceID == deviceId; });
    device = found != devices.end() ? *found : User::DeviceData{};
    return found != devices.end();
}

std::vector<std::string> QelExtensions::GetActiveEvents(const std::vector<Network::AbTestModel::Event>& events) {
    std::vector<std::string> names;
    for (const Network::AbTestModel::Event& event : events) {
        if (event.Enabled) names.push_back(event.Name);
    }
    return names;
}

}  // namespace Runtime::Plaxi
