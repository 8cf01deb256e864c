#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Menu::Scrolling {

// The carousel item chosen last in this scene: 0 until something sets it.
class SelectedScrollContent : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<SelectedScrollContent>& t);

    int SelectedContentId() const { return _selectedContentId; }
    void SetSelectedId(int id) { _selectedContentId = id; }

private:
    int _selectedContentId = 0;
};

}  // namespace Curova::Menu::Scrolling
