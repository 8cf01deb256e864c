/*
 * Groups menu signals: icon clicks, the start of a scroll, a language change and the loading
 * screen's toggle. LanguageChanged carries no language, so a receiver has to get it elsewhere.
 */
#pragma once

#include "framework/signals/ASignal.h"
#include "framework/signals/BaseChannel.h"

namespace Curova::Menu::Signals {

class MenuChannel : public Quen::SimpleIoC::Modules::Signals::BaseChannel {
public:
    struct IconClicked : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
    struct BeginScrollSignal : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
    struct LanguageChanged : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
    // Carries true shows the loading screen.
    struct ToggleLoadingScreen : Quen::SimpleIoC::Modules::Signals::ASignal<bool> {};
};

}  // namespace Curova::Menu::Signals
