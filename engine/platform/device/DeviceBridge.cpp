/*
 * Keeps one device bridge per world in a BridgeSlot service, which starts with the desktop bridge;
 * Current and Install both go through the world that is current at the time of the call.
 */
#include "engine/platform/device/DeviceBridge.h"

#include "engine/core/World.h"
#include "engine/platform/device/DesktopDeviceBridge.h"

namespace Engine::Device {
namespace {

struct BridgeSlot {
    explicit BridgeSlot(World&) {}
    std::unique_ptr<IDeviceBridge> bridge = std::make_unique<DesktopDeviceBridge>();
};

}  // namespace

IDeviceBridge& DeviceBridge::Current() { return *World::Current().Service<BridgeSlot>().bridge; }

void DeviceBridge::Install(std::unique_ptr<IDeviceBridge> bridge) {
    // Replacing the bridge destroys the previous one, so references obtained earlier from Current
    // must not be used afterwards.
    World::Current().Service<BridgeSlot>().bridge = bridge ? std::move(bridge) : std::make_unique<DesktopDeviceBridge>();
}

}  // namespace Engine::Device
