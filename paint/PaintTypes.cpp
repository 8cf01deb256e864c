/*
 * Binds the names that content uses to the C++ types of the paint engine, in one call on the
 * registry it is given.
 */
#include "paint/PaintTypes.h"

#include "engine/data/TypeBuilder.h"
#include "engine/data/TypeRegistry.h"
#include "paint/ClearByClolor.h"
#include "paint/ClearByTexture.h"
#include "paint/Tintora.h"
#include "paint/TintoraBrush.h"
#include "paint/TintoraColor.h"

namespace Tintora {

void RegisterPaintTypes(Engine::TypeRegistry& registry) {
    // The strings are separate from the C++ names: renaming a class leaves them alone, while
    // changing a string breaks content that uses it.
    registry.Register<Tintora>("Tintora.Tintora");
    registry.Register<TintoraBrush>("Tintora.TintoraBrush");
    registry.Register<TintoraColor>("Tintora.TintoraColor");
    registry.Register<ClearByClolor>("Tintora.ClearByClolor");
    registry.Register<ClearByTexture>("Tintora.ClearByTexture");
    // Each name is paired with its enumerator by hand, so a mode added to DrawMode needs an entry
    // here too before it can be found by name.
    registry.RegisterEnum<DrawMode>({{"Pencil", DrawMode::Pencil},
                                     {"Brush", DrawMode::Brush},
                                     {"Spray", DrawMode::Spray},
                                     {"Scatter", DrawMode::Scatter},
                                     {"ScatterPro", DrawMode::ScatterPro},
                                     {"Rail", DrawMode::Rail},
                                     {"Sand", DrawMode::Sand},
                                     {"Pattern", DrawMode::Pattern},
                                     {"Paster", DrawMode::Paster},
                                     {"Rainbow", DrawMode::Rainbow}});
}

}  // namespace Tintora
