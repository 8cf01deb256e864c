#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/common/prefs/Detail/LazyAutoPrefs.h"
#include "game/common/prefs/PrefsKeySelector.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Menu {

namespace Scrolling {
class MenuScroll;
class SelectedScrollContent;
}  // namespace Scrolling

// Remembers the carousel's selected item across runs, under the key chosen from the game's key
// list, in the automatically persisted preferences. Setup restores it (the row then shows that
// item at once); SaveFloatNumber stores it.
class ScrollPositionHolder : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<ScrollPositionHolder>& t);

    // The stored item: 0 when nothing (or no number) was stored, or without the preferences
    // component.
    int SelectedId();
    void SetSelectedId(int id);

    // The stored item becomes the selected one, and the row scrolls to it at once. A stored item
    // that the row does not hold restores item 0.
    void Setup();
    // Stores the selected item.
    void SaveFloatNumber();

private:
    Prefs::PrefsKeySelector _prefsKey;
    Engine::Ref<Scrolling::MenuScroll> _menuScroll;
    Engine::Ref<Scrolling::SelectedScrollContent> _selectedScrollContent;
    Prefs::Detail::LazyAutoPrefs _autoPrefsProxy;
};

}  // namespace Curova::Menu
