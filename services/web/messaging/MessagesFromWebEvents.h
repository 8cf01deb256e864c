#pragma once

#include "services/web/messaging/IMessagesFromWeb.h"

namespace External::WV::Messaging {

// The events of IMessagesFromWeb, held for the services that raise them.
class MessagesFromWebEvents : public IMessagesFromWeb {
public:
    Engine::Delegate<Text>& ApplyAJWT() override { return _applyAJWT; }
    Engine::Delegate<>& RefreshAccountData() override { return _refreshAccountData; }
    Engine::Delegate<>& Close() override { return _close; }
    Engine::Delegate<Text, OptionalText>& StorageSet() override { return _storageSet; }
    Engine::Delegate<Text>& StorageGet() override { return _storageGet; }
    Engine::Delegate<Text>& OpenLink() override { return _openLink; }
    Engine::Delegate<Text>& OpenStore() override { return _openStore; }
    Engine::Delegate<Text>& MixpanelEvent() override { return _mixpanelEvent; }
    Engine::Delegate<>& OpenBrowser() override { return _openBrowser; }
    Engine::Delegate<>& CancelBrowser() override { return _cancelBrowser; }
    Engine::Delegate<>& Ready() override { return _ready; }
    Engine::Delegate<>& GetData() override { return _getData; }
    Engine::Delegate<const std::vector<std::string>&>& UrlSchemesToCheck() override { return _urlSchemesToCheck; }
    Engine::Delegate<Text>& PlaySound() override { return _playSound; }
    Engine::Delegate<Text>& OpenMediatorAd() override { return _openMediatorAd; }
    Engine::Delegate<bool>& EnableAllAds() override { return _enableAllAds; }
    Engine::Delegate<Text>& OpenNetworkAd() override { return _openNetworkAd; }
    Engine::Delegate<const std::vector<int>&>& ShareText() override { return _shareText; }
    Engine::Delegate<>& CloseSubView() override { return _closeSubView; }
    Engine::Delegate<bool>& RotateScreen() override { return _rotateScreen; }
    Engine::Delegate<Text>& ChangeLanguage() override { return _changeLanguage; }
    Engine::Delegate<>& OpenMyGames() override { return _openMyGames; }
    Engine::Delegate<Text, OptionalText>& OpenStoreOverlay() override { return _openStoreOverlay; }
    Engine::Delegate<>& CloseStoreOverlay() override { return _closeStoreOverlay; }
    Engine::Delegate<>& PromoGamesRequested() override { return _promoGamesRequested; }
    Engine::Delegate<>& GetLimitedTimer() override { return _getLimitedTimer; }
    Engine::Delegate<int>& StartTimer() override { return _startTimer; }
    Engine::Delegate<bool>& HideBanner() override { return _hideBanner; }
    Engine::Delegate<bool>& blockBanner() override { return _blockBanner; }


protected:
    Engine::Delegate<Text> _applyAJWT;
    Engine::Delegate<> _refreshAccountData;
    Engine::Delegate<> _close;
    Engine::Delegate<Text, OptionalText> _storageSet;
    Engine::Delegate<Text> _storageGet;
    Engine::Delegate<Text> _openLink;
    Engine::Delegate<Text> _openStore;
    Engine::Delegate<Text> _mixpanelEvent;
    Engine::Delegate<> _openBrowser;
    Engine::Delegate<> _cancelBrowser;
    Engine::Delegate<> _ready;
    Engine::Delegate<> _getData;
    Engine::Delegate<const std::vector<std::string>&> _urlSchemesToCheck;
    Engine::Delegate<Text> _playSound;
    Engine::Delegate<Text> _openMediatorAd;
    Engine::Delegate<bool> _enableAllAds;
    Engine::Delegate<Text> _openNetworkAd;
    Engine::Delegate<const std::vector<int>&> _shareText;
    Engine::Delegate<> _closeSubView;
    Engine::Delegate<bool> _rotateScreen;
    Engine::Delegate<Text> _changeLanguage;
    Engine::Delegate<> _openMyGames;
    Engine::Delegate<Text, OptionalText> _openStoreOverlay;
    Engine::Delegate<> _closeStoreOverlay;
    Engine::Delegate<> _promoGamesRequested;
    Engine::Delegate<> _getLimitedTimer;
    Engine::Delegate<int> _startTimer;
    Engine::Delegate<bool> _hideBanner;
    Engine::Delegate<bool> _blockBanner;
};

}  // namespace External::WV::Messaging
