#pragma once

#include "paint/TintoraButton.h"

namespace Tintora {

// A restore button: a click gives every paintable pixel of the surface its colour back as the
// picture was first read.
class ClearByTexture : public TintoraButton {
public:
    ClearByTexture() : TintoraButton("ClearByTexture") {}

protected:
    void Clicked(Tintora& surface) override;
};

}  // namespace Tintora
