#pragma once

#include "engine/math/Color32.h"
#include "paint/TintoraButton.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Tintora {

// A clear button: a click paints every paintable pixel of the surface in `_ClearColor`.
class ClearByClolor : public TintoraButton {
public:
    static void Reflect(Engine::TypeBuilder<ClearByClolor>& t);

    ClearByClolor() : TintoraButton("ClearByClolor") {}

protected:
    void Clicked(Tintora& surface) override;

private:
    Engine::Color32 _clearColor{255, 255, 255, 255};
};

}  // namespace Tintora
