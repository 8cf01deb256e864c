/*
 * Answers a click by calling the surface's Clear without a colour.
 */
#include "paint/ClearByTexture.h"

#include "paint/Tintora.h"

namespace Tintora {

void ClearByTexture::Clicked(Tintora& surface) { surface.Clear(); }

}  // namespace Tintora
