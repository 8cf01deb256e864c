/*
 * Shows and hides the desktop window by switching its root object's active flag, and writes the
 * placement's name into its label.
 */
#include "services/web/desktop/MockWebViewWindow.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace External::WV::Mock {

// These names are the keys in the window's prefab JSON; renaming one means changing the templates
// as well.
void MockWebViewWindow::Reflect(Engine::TypeBuilder<MockWebViewWindow>& t) {
    t.Field("Close", &MockWebViewWindow::_close).Field("_placement", &MockWebViewWindow::_placement);
}

void MockWebViewWindow::ShowWindow() { gameObject().SetActive(true); }

void MockWebViewWindow::HideWindow() { gameObject().SetActive(false); }

void MockWebViewWindow::SetPlacementName(const std::string& placement) {
    if (Engine::UI::Text* label = _placement.Get()) label->SetText(placement);
}

}  // namespace External::WV::Mock
