#pragma once

#include <map>
#include <string>

namespace CoreUtils::AppChecker {

// Whether another application is installed, through the device bridge.
class InstalledAppChecker {
public:
    // Short product keys to package ids of other applications, for the callers' convenience. Its
    // rows are settings: empty until the application fills it.
    static std::map<std::string, std::string>& AppIdCheck();

    // False, with a warning, for an empty id; false, with an error line, when the bridge fails.
    static bool CheckInstallApp(const std::string& idApp);
};

}  // namespace CoreUtils::AppChecker
