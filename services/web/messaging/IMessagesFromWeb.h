#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/delegates/Delegate.h"

namespace External::WV::Messaging {

// One event per kind of page message. Subscribers run in the order they subscribed; one that
// throws ends that message's handling.
class IMessagesFromWeb {
public:
    using Text = const std::string&;
    using OptionalText = const std::optional<std::string>&;

    virtual ~IMessagesFromWeb() = default;

    virtual Engine::Delegate<Text>& ApplyAJWT() = 0;
    virtual Engine::Delegate<>& RefreshAccountData() = 0;
    virtual Engine::Delegate<>& Close() = 0;
    // Key, then the value (absent when the page sent none).
    virtual Engine::Delegate<Text, OptionalText>& StorageSet() = 0;
    virtual Engine::Delegate<Text>& StorageGet() = 0;
    virtual Engine::Delegate<Text>& OpenLink() = 0;
    virtual Engine::Delegate<Text>& OpenStore() = 0;
    virtual Engine::Delegate<Text>& MixpanelEvent() = 0;
    virtual Engine::Delegate<>& OpenBrowser() = 0;
    virtual Engine::Delegate<>& CancelBrowser() = 0;
    virtual Engine::Delegate<>& Ready() = 0;
    virtual Engine::Delegate<>& GetData() = 0;
    virtual Engine::Delegate<const std::vector<std::string>&>& UrlSchemesToCheck() = 0;
    virtual Engine::Delegate<Text>& PlaySound() = 0;
    virtual Engine::Delegate<Text>& OpenMediatorAd() = 0;
    virtual Engine::Delegate<bool>& EnableAllAds() = 0;
    virtual Engine::Delegate<Text>& OpenNetworkAd() = 0;
    // The character codes of the text to share.
    virtual Engine::Delegate<const std::vector<int>&>& ShareText() = 0;
    virtual Engine::Delegate<>& CloseSubView() = 0;
    // True asks for portrait.
    virtual Engine::Delegate<bool>& RotateScreen() = 0;
    virtual Engine::Delegate<Text>& ChangeLanguage() = 0;
    virtual Engine::Delegate<>& OpenMyGames() = 0;
    virtual Engine::Delegate<Text, OptionalText>& OpenStoreOverlay() = 0;
    virtual Engine::Delegate<>& CloseStoreOverlay() = 0;
    virtual Engine::Delegate<>& PromoGamesRequested() = 0;
    virtual Engine::Delegate<>& GetLimitedTimer() = 0;
    virtual Engine::Delegate<int>& StartTimer() = 0;
    virtual Engine::Delegate<bool>& HideBanner() = 0;
    virtual Engine::Delegate<bool>& blockBanner() = 0;
};

}  // namespace External::WV::Messaging
