#pragma once

#include <map>
#include <string>

namespace CoreUtils::AppChecker {

// Whether another application is installed, through the device bridge.
class InstalledAppChecker {
public:
    // Short product keys to package ids of other applications, for the callers' convenience: 14
    // rows, twelve of the maker's applications, one of another publisher and one education
    // application. Callers may change it.
    static std::map<std::string, std::string>& AppIdCheck();

    // False, with a warning, for an empty id; false, with an error line, when the bridge fails.
    static bool CheckInstallApp(const std::string& idApp);
};

}  // namespace CoreUtils::AppChecker
