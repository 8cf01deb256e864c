/*
 * Switches between the main and the account tab: a click on either button opens its tab, closes
 * the other and recolours both labels. Awake connects the buttons and OnDestroy disconnects them.
 */
#include "parents/account/view/TabSwitcher.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "parents/account/view/TabButtonView.h"

namespace Monetization::Account::View {

void TabSwitcher::Reflect(Engine::TypeBuilder<TabSwitcher>& t) {
    t.Field("_mainButtonView", &TabSwitcher::_mainButtonView)
        .Field("_accountButtonView", &TabSwitcher::_accountButtonView)
        .Field("_mainTab", &TabSwitcher::_mainTab)
        .Field("_accountTab", &TabSwitcher::_accountTab)
        .Field("_activeColor", &TabSwitcher::_activeColor)
        .Field("_inactiveColor", &TabSwitcher::_inactiveColor)
        .Method("SwitchTabs", &TabSwitcher::SwitchTabs);
}

void TabSwitcher::Awake() {
    for (const Engine::Ref<TabButtonView>& view : {_mainButtonView, _accountButtonView}) {
        if (!view || !view->Button) continue;
        // Capturing view by value copies the reference, which is needed because the list being
        // looped over is gone once the loop ends.
        view->Button->onClick().AddListener(
            Engine::Listener<>::Of([this, view] { SwitchTabs(view.Get()); }));
    }
}

void TabSwitcher::OnDestroy() {
    for (const Engine::Ref<TabButtonView>& view : {_mainButtonView, _accountButtonView}) {
        // The listeners were added as lambdas with no handle kept, so all of the button's
        // listeners are cleared, including those added elsewhere.
        if (view && view->Button) view->Button->onClick().RemoveAllListeners();
    }
}

void TabSwitcher::SwitchTabs(TabButtonView* buttonView) {
    // A null view counts as not main, so it opens the account tab.
    const bool mainChosen = buttonView != nullptr && buttonView->Type == TabType::Main;
    ShowTab(_mainTab.Get(), _mainButtonView.Get(), mainChosen);
    ShowTab(_accountTab.Get(), _accountButtonView.Get(), !mainChosen);
}

void TabSwitcher::ShowTab(Engine::GameObject* tab, TabButtonView* buttonView, bool open) {
    if (tab != nullptr) tab->SetActive(open);
    if (buttonView != nullptr && buttonView->Text) buttonView->Text->SetColor(open ? _activeColor : _inactiveColor);
}

}  // namespace Monetization::Account::View
