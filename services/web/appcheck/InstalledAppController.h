#pragma once

#include <string>
#include <vector>

#include "engine/di/EntryPoints.h"
#include "utils/storage/PrefsStorage.h"
#include "utils/threading/Disposable.h"

namespace Analytics {
class IEventService;
}
namespace Runtime::Plaxi {
class PlaxiService;
}

namespace Runtime::AppCheck {

// Learns which apps of the lists it is given (Android package ids) were installed since it last
// looked, keeps that history in the store "installed_app_check" (the same entries as the
// installed-apps check service) and records "url_detected_download" for each app it finds newly
// installed. The lists come from the placement service's CheckInstalledAppsEvent. An entry point
// that no scope of this game registers. Main thread.
class InstalledAppController final : public Engine::DI::IInitializable,
                                     public Engine::DI::IStartable,
                                     public Utils::Threading::Disposable {
public:
    static constexpr const char* InstalledAppKey = "installed_app_key";
    static constexpr const char* InstalledCountKey = "installed_count_key";

    // `eventService` must outlive the controller.
    explicit InstalledAppController(Analytics::IEventService& eventService);
    ~InstalledAppController() override;

    void Initialize() override {}
    // Loads the history and listens to the placement service (without one: a warning).
    void Start() override;
    // Stops listening.
    void Dispose() override;

    // Reports each entry that is installed and not in the history yet, storing each change at
    // once. A storage failure ends the check at that entry.
    void CheckAllApps(const std::vector<std::string>& appsToCheck);
    static bool InstalledAppCheck(const std::string& urlScheme);

    const std::vector<std::string>& alreadyInstalled() const { return _alreadyInstalled; }
    int installedCount() const { return _installedCount; }

private:
    // A stored value that cannot be read leaves `into` as it is, with a warning.
    template <class T>
    void LoadStored(const char* key, T& into);
    void StopListening();

    Analytics::IEventService& _eventService;
    Utils::Storage::PrefsStorage _storage{"installed_app_check"};
    std::vector<std::string> _alreadyInstalled;
    int _installedCount = 0;
    // The service it listens to, while it is the run's live one.
    Plaxi::PlaxiService* _listenedTo = nullptr;
};

}  // namespace Runtime::AppCheck
