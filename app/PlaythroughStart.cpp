#include "app/PlaythroughStart.h"

#include "app/ProbeResponder.h"
#include "engine/core/Random.h"
#include "engine/net/Reachability.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/playthrough/Playthrough.h"
#include "utils/net/ConnectivitySettings.h"

namespace Curova::App {

PlaythroughStart::PlaythroughStart(const Engine::Playthroughs::PlaythroughGiven& given) {
    for (const auto& [key, text] : given.prefs) Engine::PlayerPrefs::SetString(key, text);
    if (!given.prefs.empty()) Engine::PlayerPrefs::Save();
    if (given.seed) Engine::Random::InitState(*given.seed);
    if (given.online) {
        _probe = std::make_unique<ProbeResponder>();
        Utils::InternetConnection::ConnectivitySettings::OverrideProbeUrl(_probe->Url());
    } else {
        // Offline at once, on every frame alike: no probe of an address that never resolves, whose
        // failure would come after a wall-clock time the playthrough's frames do not wait for.
        Engine::Net::Reachability::SetForTesting(Engine::Net::NetworkReachability::NotReachable);
    }
}

PlaythroughStart::~PlaythroughStart() = default;

}  // namespace Curova::App
