#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "game/shell/services/IPlaxiProxy.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Shell {

// The placement proxy of a build without web placements: a placement request is logged and ends
// at once; the banner flags are kept. Put in the first scene: on waking it becomes the run's
// proxy and survives scene loads.
class LocalPlaxiProxy : public Engine::Behaviour, public IPlaxiProxy {
public:
    static void Reflect(Engine::TypeBuilder<LocalPlaxiProxy>& t);

    void Awake() override;

    Engine::Async::Task<> ShowCustomPlacementAsync(std::string placementName,
                                                   Engine::Async::CancellationToken token,
                                                   std::string adsPlacementName) override;
    void SetNonBannerArea(bool inArea) override { _nonBannerArea = inArea; }
    void HideBanner(bool hide) override { _bannerHidden = hide; }
    void BlockBanner(bool block) override { _bannerBlocked = block; }

    bool isNonBannerArea() const { return _nonBannerArea; }
    bool isBannerHidden() const { return _bannerHidden; }
    bool isBannerBlocked() const { return _bannerBlocked; }

private:
    bool _nonBannerArea = false;
    bool _bannerHidden = false;
    bool _bannerBlocked = false;
};

}  // namespace Curova::Shell
