#pragma once

#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace Curova::Shell {

// What the scenes ask of the web placements: the placements of moving between screens and the
// banner. One instance per run (CurrentInstance), made by the first scene and kept across loads.
class IPlaxiProxy {
public:
    virtual ~IPlaxiProxy() = default;

    // Asks for the named placement; `adsPlacementName` is the direction of the move ("back",
    // "forward"). Completes when the placement ends or is refused; the token cancels it.
    virtual Engine::Async::Task<> ShowCustomPlacementAsync(std::string placementName,
                                                           Engine::Async::CancellationToken token,
                                                           std::string adsPlacementName) = 0;
    // Whether the current screen is one without a banner.
    virtual void SetNonBannerArea(bool inArea) = 0;
    // True hides the banner; false lets it show.
    virtual void HideBanner(bool hide) = 0;
    // While true the banner stays away, whatever else asks for it.
    virtual void BlockBanner(bool block) = 0;
};

}  // namespace Curova::Shell
