/*
 * Listens to the shared receiver of the current world and passes its reports on to the handler's
 * own delegates and to the log. The receiver and the loading screen delegate live in a per-world
 * service, so handlers of one world meet at the same objects. Construction finds or creates the
 * receiver and subscribes; disposal unsubscribes. The portrait path records the layout first, then
 * tells listeners, then waits and turns the screen.
 */
#include "utils/store_overlay/AppStoreHandler.h"

#include "engine/async/Waits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "utils/store_overlay/ReceiverAnswerFromAppStore.h"

namespace Utils::NativeStore {
namespace {

constexpr const char* kReceiverName = "AppStoreHandler";

// What the handlers of one world share.
struct SharedState {
    explicit SharedState(Engine::World&) {}
    Engine::Delegate<bool> setLoadingScreenState;
    Engine::Ref<ReceiverAnswerFromAppStore> receiver;
};

// The result belongs to the current world, so a call made after the world changes reaches a
// different delegate and receiver.
SharedState& Shared() {
    return Engine::World::Current().Service<SharedState>();
}

ReceiverAnswerFromAppStore& CreateReceiverObject() {
    Engine::GameObject* object = Engine::GameObject::Create(kReceiverName);
    auto* receiver = object->AddComponent<ReceiverAnswerFromAppStore>();
    Engine::DontDestroyOnLoad(*object);
    return *receiver;
}

}  // namespace

Engine::Delegate<bool>& AppStoreHandler::SetLoadingScreenState() {
    return Shared().setLoadingScreenState;
}

AppStoreHandler::AppStoreHandler() {
    SharedState& shared = Shared();
    // The reference tests false both before the first handler exists and after the receiver object
    // was destroyed, so either case creates a new one.
    if (!shared.receiver) shared.receiver = &CreateReceiverObject();
    _receiver = shared.receiver;
    Subscribe(true);
}

AppStoreHandler::~AppStoreHandler() {
    Dispose();
}

void AppStoreHandler::Dispose() {
    Subscribe(false);
}

void AppStoreHandler::Subscribe(bool subscribe) {
    ReceiverAnswerFromAppStore* receiver = _receiver.Get();
    // Null after an earlier Dispose or once the receiver is destroyed. This lets the destructor
    // call Dispose again without effect.
    if (receiver == nullptr) return;
    if (subscribe) {
        receiver->onReceiveCallback().Add(this, &AppStoreHandler::AppStoreClosed);
        receiver->onSkShow().Add(this, &AppStoreHandler::SkShowStart);
        receiver->onSkHide().Add(this, &AppStoreHandler::SkDismissFinish);
        return;
    }
    receiver->onReceiveCallback().Remove(this, &AppStoreHandler::AppStoreClosed);
    receiver->onSkShow().Remove(this, &AppStoreHandler::SkShowStart);
    receiver->onSkHide().Remove(this, &AppStoreHandler::SkDismissFinish);
    // Forgetting the receiver makes disposal final: no later call can reach it through this
    // handler.
    _receiver = nullptr;
}

Engine::Async::Task<> AppStoreHandler::ShowStoreOverlay(std::string, std::string, std::string) {
    return {};
}

Engine::Async::Task<> AppStoreHandler::DismissStoreOverlay() {
    return {};
}

Engine::Async::Task<> AppStoreHandler::OpenAppInStore(std::int64_t appId, std::string campaignToken,
                                                      std::string providerToken, bool) {
    Engine::Log::Info("[AppStoreHandler] App id: " + std::to_string(appId) +
                      "\nCampaign Token: " + campaignToken + "\nProvider Token: " + providerToken);
    return {};
}

Engine::Async::Task<> AppStoreHandler::SetPortraitModeAsync() {
    // The layout is recorded inside this call, before listeners of the next line can change it;
    // only the two-frame wait that follows is left to run by itself.
    _rectsPositionSaver.SaveProperties().Forget();
    _onOpenAppStore.Invoke();
    return TurnToPortrait(_delay);
}

// Static, with the delay passed by value, so a pending turn needs nothing from a handler that may
// be gone by then.
Engine::Async::Task<> AppStoreHandler::TurnToPortrait(float delay) {
    co_await Engine::Async::Delay(delay);
    Engine::Screen::SetOrientation(Engine::ScreenOrientation::Portrait);
    co_await Engine::Async::Delay(delay);
}

void AppStoreHandler::AppStoreClosed() {
    _onCloseAppStore.Invoke();
    Engine::Log::Info("[AppStoreHandler] Appstore closed.");
}

void AppStoreHandler::SkShowStart() {
    Engine::Log::Info("[AppStoreHandler] Appstore SKShowStart");
}

void AppStoreHandler::SkDismissFinish() {
    Engine::Log::Info("[AppStoreHandler] Appstore SKDismissFinish");
}

}  // namespace Utils::NativeStore
