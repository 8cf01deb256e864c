#pragma once

#include <memory>

namespace Engine::Device {

class IDeviceBridge;

// The current world's device bridge: the desktop one unless another was installed (a fake in
// tests, a phone's bridge in its build).
class DeviceBridge {
public:
    static IDeviceBridge& Current();
    // Null installs the desktop bridge again.
    static void Install(std::unique_ptr<IDeviceBridge> bridge);
};

}  // namespace Engine::Device
