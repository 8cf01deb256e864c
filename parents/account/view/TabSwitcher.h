#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace Engine {
template <class T>
class TypeBuilder;
class GameObject;
}  // namespace Engine

namespace Monetization::Account::View {

class TabButtonView;

// Switches the parents' area screen between its main tab and its account tab when a tab button
// is tapped. It opens no tab by itself: the scene decides which one is open first.
class TabSwitcher : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<TabSwitcher>& t);

    // Opens the main tab for a button of type Main and the account tab for any other, closes the
    // other one, and colours both labels to match.
    void SwitchTabs(TabButtonView* buttonView);

    // Wires the two tab buttons; OnDestroy removes every listener code added to them.
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowTab(Engine::GameObject* tab, TabButtonView* buttonView, bool open);

    Engine::Ref<TabButtonView> _mainButtonView;
    Engine::Ref<TabButtonView> _accountButtonView;
    Engine::Ref<Engine::GameObject> _mainTab;
    Engine::Ref<Engine::GameObject> _accountTab;
    Engine::Color _activeColor = Engine::Color::white;
    Engine::Color _inactiveColor = Engine::Color::white;
};

}  // namespace Monetization::Account::View
