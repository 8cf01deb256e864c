#pragma once

#include <cstdint>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/delegates/Delegate.h"
#include "utils/store_overlay/RectsPositionSaver.h"

namespace Utils::NativeStore {

class ReceiverAnswerFromAppStore;

// Shows another application's page of the platform's store over the game, or opens it in the
// store. On this platform there is no overlay and opening the store only writes a log line. The
// handlers of a world share one receiver object ("AppStoreHandler", kept across scene loads,
// made again if destroyed); a handler listens to it from construction until Dispose.
class AppStoreHandler {
public:
    AppStoreHandler();
    ~AppStoreHandler();
    AppStoreHandler(const AppStoreHandler&) = delete;
    AppStoreHandler& operator=(const AppStoreHandler&) = delete;
    void Dispose();

    // Asks the loading screen to show (true) or hide (false); one per world.
    static Engine::Delegate<bool>& SetLoadingScreenState();
    Engine::Delegate<>& onOpenAppStore() { return _onOpenAppStore; }
    Engine::Delegate<>& onCloseAppStore() { return _onCloseAppStore; }

    bool CanShowStoreOverlay() const { return false; }
    // Whether an overlay is on show: never on this platform, where none can be shown.
    bool OverlayIsActive() const { return false; }
    // Complete at once and do nothing.
    Engine::Async::Task<> ShowStoreOverlay(std::string appId, std::string campaignToken,
                                           std::string providerToken);
    Engine::Async::Task<> DismissStoreOverlay();
    // Logs the store link's parameters (campaign and provider tokens are attribution labels, not
    // secrets); opens nothing and leaves the orientation alone.
    Engine::Async::Task<> OpenAppInStore(std::int64_t appId, std::string campaignToken,
                                         std::string providerToken, bool rotateScreen);
    // Records the layout, announces the store, and turns the screen to portrait after 0.1 s;
    // completes 0.1 s after that (scaled game time).
    Engine::Async::Task<> SetPortraitModeAsync();

    // The receiver's reports.
    void AppStoreClosed();
    void SkShowStart();
    void SkDismissFinish();

private:
    static Engine::Async::Task<> TurnToPortrait(float delay);
    void Subscribe(bool subscribe);

    Engine::Delegate<> _onOpenAppStore;
    Engine::Delegate<> _onCloseAppStore;
    RectSaver::RectsPositionSaver _rectsPositionSaver;
    float _delay = 0.1f;
    Engine::Ref<ReceiverAnswerFromAppStore> _receiver;
};

}  // namespace Utils::NativeStore
