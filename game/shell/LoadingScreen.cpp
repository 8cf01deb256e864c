/*
 * Listens to the menu channel's ToggleLoadingScreen signal between OnEnable and OnDisable and
 * passes its flag on to the loading screen object.
 */
#include "game/shell/LoadingScreen.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeBuilder.h"
#include "framework/signals/Bus.h"
#include "game/common/channels/MenuChannel.h"

namespace Curova::Menu {
namespace {

Signals::MenuChannel::ToggleLoadingScreen& Signal() {
    using Signals::MenuChannel;
    return Quen::SimpleIoC::Modules::Signals::Bus::GetChannel<MenuChannel>()
        .GetSignal<MenuChannel::ToggleLoadingScreen>();
}

}  // namespace

void LoadingScreen::Reflect(Engine::TypeBuilder<LoadingScreen>& t) {
    t.Field("_loadingScreen", &LoadingScreen::_loadingScreen);
}

void LoadingScreen::OnEnable() {
    Signal().AddListener(this, &LoadingScreen::ToggleLoadingScreen);
}

void LoadingScreen::OnDisable() {
    Signal().RemoveListener(this, &LoadingScreen::ToggleLoadingScreen);
}

// Without an assigned object the signal is ignored. The object should not be the one carrying this
// component: hiding it would run OnDisable, and the next show would go unheard.
void LoadingScreen::ToggleLoadingScreen(bool show) {
    if (_loadingScreen) _loadingScreen->SetActive(show);
}

}  // namespace Curova::Menu
