#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Engine::UI {
class Button;
class Text;
}  // namespace Engine::UI

namespace External::WV::Mock {

// The desktop stand-in for the placement page: a window naming the requested placement, with a
// Close button. On the window's root object.
class MockWebViewWindow final : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<MockWebViewWindow>& t);

    // Empty when the template lacks it.
    Engine::UI::Button* Close() const { return _close.Get(); }
    Engine::UI::Text* PlacementLabel() const { return _placement.Get(); }

    void ShowWindow();
    void HideWindow();
    // Does nothing without a label.
    void SetPlacementName(const std::string& placement);

private:
    Engine::Ref<Engine::UI::Button> _close;
    Engine::Ref<Engine::UI::Text> _placement;
};

}  // namespace External::WV::Mock
