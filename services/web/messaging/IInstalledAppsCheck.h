#pragma once

#include <string>
#include <utility>
#include <vector>

namespace External::WV::CheckInstalledApps {

// The device's history of the maker's other apps, fed with the results of installation tests.
class IInstalledAppsCheck {
public:
    // App identifier and whether it is installed, in the page's order.
    using InstalledApps = std::vector<std::pair<std::string, bool>>;

    virtual ~IInstalledAppsCheck() = default;

    // A test the page asked for: updates the history, records an event for each app new to it and
    // answers the page with the whole map.
    virtual void AppIsInstalled(const InstalledApps& installedApps) = 0;
    // The first launch's snapshot: every installed identifier joins the apps installed before it.
    virtual void AppInstalledBeforeLFT(const InstalledApps& installedApps) = 0;
};

}  // namespace External::WV::CheckInstalledApps
