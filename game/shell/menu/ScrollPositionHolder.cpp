/*
 * Carries the menu's selection to and from the stored preferences. Setup reads the stored id,
 * replaces one outside the row by 0, hands it to the selected content and then scrolls the row
 * there; SaveFloatNumber takes the selected id the other way. Setup writes nothing back, so an id
 * outside the row stays stored until the next save.
 */
#include "game/shell/menu/ScrollPositionHolder.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "game/shell/menu/MenuScroll.h"
#include "game/shell/menu/SelectedScrollContent.h"

namespace Curova::Menu {

void ScrollPositionHolder::Reflect(Engine::TypeBuilder<ScrollPositionHolder>& t) {
    t.Field("_prefsKey", &ScrollPositionHolder::_prefsKey)
        .Field("_menuScroll", &ScrollPositionHolder::_menuScroll)
        .Field("_selectedScrollContent", &ScrollPositionHolder::_selectedScrollContent)
        .Method("Setup", &ScrollPositionHolder::Setup)
        .Method("SaveFloatNumber", &ScrollPositionHolder::SaveFloatNumber);
}

int ScrollPositionHolder::SelectedId() {
    auto* prefs = _autoPrefsProxy.Get(*this);
    if (prefs == nullptr) return 0;
    try {
        // A stored value that is no int arrives here as std::invalid_argument and counts as item
        // 0, so the menu still starts.
        return prefs->GetPrefData<int>(_prefsKey.SelectedKey());
    } catch (const std::invalid_argument&) {
        Engine::Log::Warning("[ScrollPositionHolder] \"" + _prefsKey.SelectedKey() + "\" holds no item number", this);
        return 0;
    }
}

void ScrollPositionHolder::SetSelectedId(int id) {
    if (auto* prefs = _autoPrefsProxy.Get(*this)) prefs->SavePrefData(_prefsKey.SelectedKey(), id);
}

void ScrollPositionHolder::Setup() {
    if (!_menuScroll || !_selectedScrollContent) {
        Engine::Log::Error("[ScrollPositionHolder] Needs its _menuScroll and _selectedScrollContent", this);
        return;
    }
    int id = SelectedId();
    // A row of 5 accepts ids 0 to 4, so 99 and -1 both become 0. An empty row takes this branch
    // too, since 0 >= 0.
    if (id < 0 || id >= _menuScroll->contentsCount()) {
        Engine::Log::Warning("[ScrollPositionHolder] The stored item " + std::to_string(id) +
                                 " is not in the row: item 0 is shown",
                             this);
        id = 0;
    }
    // The id is set first because the scroll call takes no id: it goes to whatever is selected at
    // that moment.
    _selectedScrollContent->SetSelectedId(id);
    _menuScroll->ScrollToSelectedContentInstantly();
}

void ScrollPositionHolder::SaveFloatNumber() {
    if (_selectedScrollContent) SetSelectedId(_selectedScrollContent->SelectedContentId());
}

}  // namespace Curova::Menu
