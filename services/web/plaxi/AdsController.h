#pragma once

#include "engine/di/EntryPoints.h"
#include "utils/threading/DisposableWithCts.h"

namespace Runtime::Plaxi {

// The menu scope's ads entry point. This game shows no ads, so it does nothing; it lives and is
// disposed with each menu scene.
class AdsController final : public Engine::DI::IInitializable, public Utils::Threading::DisposableWithCts {
public:
    void Initialize() override {}
    void CheckForMediatorAds() {}
};

}  // namespace Runtime::Plaxi
