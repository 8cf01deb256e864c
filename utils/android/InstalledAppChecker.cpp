/*
 * Tells whether another application can be launched on this device, and keeps a table of short
 * keys for package ids. CheckInstallApp takes a package id and not a table key, so a key has to be
 * looked up in AppIdCheck first.
 */
#include "utils/android/InstalledAppChecker.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/platform/device/DeviceBridge.h"
#include "engine/platform/device/IDeviceBridge.h"

namespace CoreUtils::AppChecker {

std::map<std::string, std::string>& InstalledAppChecker::AppIdCheck() {
    // Built on the first call and shared by the whole process: a row that one caller changes stays
    // changed for the later ones.
    static std::map<std::string, std::string> rows = {
        // The maker's other applications.
        {"clinic", "com.tovikworks.animalclinic"},
        {"dinos", "com.tovikworks.dinosaurs"},
        {"cars", "com.tovikworks.carwash"},
        {"kitchen", "com.tovikworks.kidskitchen"},
        {"farm", "com.tovikworks.farm"},
        {"space", "com.tovikworks.spacetrip"},
        {"dentist", "com.tovikworks.dentist"},
        {"firefighters", "com.tovikworks.firefighters"},
        {"bakery", "com.tovikworks.bakery"},
        {"zoo", "com.tovikworks.zoo"},
        {"trains", "com.tovikworks.trains"},
        {"music", "com.tovikworks.music"},
        // Another publisher's application.
        {"partner", "org.example.partner.stories"},
        // An education application.
        {"abc", "org.example.education.abc"},
    };
    return rows;
}

bool InstalledAppChecker::CheckInstallApp(const std::string& idApp) {
    if (idApp.empty()) {
        Engine::Log::Warning("[Utils Module], InstalledAppChecker is empty app id");
        return false;
    }
    // An exception from the bridge ends in the same false as an application that is not there;
    // only the error line tells the two apart.
    try {
        return Engine::Device::DeviceBridge::Current().CanLaunchPackage(idApp);
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
        return false;
    }
}

}  // namespace CoreUtils::AppChecker
