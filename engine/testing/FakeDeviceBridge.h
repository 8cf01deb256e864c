#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/device/IDeviceBridge.h"

namespace Engine::Testing {

// A device bridge whose answers a test scripts and whose calls it records. Install() puts one in
// the current world and returns it.
class FakeDeviceBridge final : public Device::IDeviceBridge {
public:
    static FakeDeviceBridge& Install();

    // How the platform answers a permission request: the new granted state, and whether it would
    // still show its prompt afterwards.
    struct PromptAnswer {
        bool grant = false;
        bool rationale = true;
    };
    struct Dialog {
        std::string title, message, button;
        std::function<void()> pressed;
    };

    // Scripting.
    std::optional<std::string> country;
    std::set<std::string> installedPackages;
    std::set<std::string> granted;
    std::map<std::string, bool> rationale;                   // default true
    std::map<std::string, std::vector<PromptAnswer>> prompts;  // consumed one per request; default: refuse
    std::string operatingSystem = "Android OS 13 / API-33 (TP1A)";
    std::optional<std::filesystem::path> downloads;

    // Records.
    std::vector<std::string> requested;
    std::vector<Dialog> dialogs;
    int settingsOpened = 0;
    std::vector<std::string> shared;
    std::string clipboard;

    // Presses the button of dialog `index` (the last one by default), as the user would.
    void PressDialog(int index = -1);

    std::optional<std::string> CountryCode() override { return country; }
    bool CanLaunchPackage(const std::string& packageId) override { return installedPackages.count(packageId) > 0; }
    bool IsPermissionGranted(const std::string& permission) override { return granted.count(permission) > 0; }
    void RequestPermission(const std::string& permission) override;
    bool ShouldShowRequestPermissionRationale(const std::string& permission) override;
    void ShowAlertDialog(const std::string& title, const std::string& message, const std::string& button,
                         std::function<void()> pressed) override {
        dialogs.push_back({title, message, button, std::move(pressed)});
    }
    void OpenApplicationSettings() override { ++settingsOpened; }
    std::string OperatingSystemVersion() override { return operatingSystem; }
    std::optional<std::filesystem::path> DownloadsFolder() override { return downloads; }
    void SetClipboardText(const std::string& text) override { clipboard = text; }
    std::string GetClipboardText() override { return clipboard; }

protected:
    void OpenShareSheet(const std::string& text) override { shared.push_back(text); }
};

}  // namespace Engine::Testing
