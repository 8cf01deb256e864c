#include "paint/PaintTypes.h"

#include "engine/data/TypeBuilder.h"
#include "engine/data/TypeRegistry.h"
#include "paint/Tintora.h"

namespace Tintora {

void RegisterPaintTypes(Engine::TypeRegistry& registry) {
    registry.Register<Tintora>("Tintora.Tintora");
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
