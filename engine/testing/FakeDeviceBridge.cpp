/*
 * Plays the platform's side of device calls from scripted answers, and keeps the dialogs' handlers
 * until a test presses them.
 */
#include "engine/testing/FakeDeviceBridge.h"

#include <utility>

#include "engine/platform/device/DeviceBridge.h"

namespace Engine::Testing {

FakeDeviceBridge& FakeDeviceBridge::Install() {
    auto bridge = std::make_unique<FakeDeviceBridge>();
    FakeDeviceBridge& fake = *bridge;
    Device::DeviceBridge::Install(std::move(bridge));
    return fake;
}

void FakeDeviceBridge::RequestPermission(const std::string& permission) {
    requested.push_back(permission);
    // Without a scripted answer the defaults apply: refused, but the prompt may be shown again. A
    // refusal does not withdraw an earlier grant.
    PromptAnswer answer;
    if (auto it = prompts.find(permission); it != prompts.end() && !it->second.empty()) {
        answer = it->second.front();
        it->second.erase(it->second.begin());
    }
    if (answer.grant) granted.insert(permission);
    rationale[permission] = answer.rationale;
}

bool FakeDeviceBridge::ShouldShowRequestPermissionRationale(const std::string& permission) {
    const auto it = rationale.find(permission);
    return it == rationale.end() || it->second;
}

void FakeDeviceBridge::PressDialog(int index) {
    if (dialogs.empty()) return;
    Dialog& dialog = dialogs[index < 0 ? dialogs.size() - 1 : static_cast<std::size_t>(index)];
    // The handler is taken out before it runs, so a second press does nothing and the handler may
    // add dialogs.
    if (auto pressed = std::exchange(dialog.pressed, nullptr)) pressed();
}

}  // namespace Engine::Testing
