/*
 * On a click, hands the reflected colour, opaque white by default, to the surface's Clear.
 */
#include "paint/ClearByClolor.h"

#include "engine/data/TypeBuilder.h"
#include "paint/Tintora.h"

namespace Tintora {

void ClearByClolor::Reflect(Engine::TypeBuilder<ClearByClolor>& t) { t.Field("_ClearColor", &ClearByClolor::_clearColor); }

void ClearByClolor::Clicked(Tintora& surface) { surface.Clear(_clearColor); }

}  // namespace Tintora
