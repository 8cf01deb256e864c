/*
 * Registers the setter by name; the selected id itself is not registered as a field.
 */
#include "game/shell/menu/SelectedScrollContent.h"

#include "engine/data/TypeBuilder.h"

namespace Curova::Menu::Scrolling {

void SelectedScrollContent::Reflect(Engine::TypeBuilder<SelectedScrollContent>& t) {
    t.Method("SetSelectedId", &SelectedScrollContent::SetSelectedId);
}

}  // namespace Curova::Menu::Scrolling
