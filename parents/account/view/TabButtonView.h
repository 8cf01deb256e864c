#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "parents/account/view/TabType.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Engine::UI {
class Button;
class Text;
}  // namespace Engine::UI

namespace Monetization::Account::View {

// A tab's button with its label, and which tab it opens.
class TabButtonView : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<TabButtonView>& t);

    TabType Type = TabType::Main;
    Engine::Ref<Engine::UI::Button> Button;
    Engine::Ref<Engine::UI::Text> Text;
};

}  // namespace Monetization::Account::View
