/*
 * Registers ColorData's one private field with the type builder, under the same name as the
 * member.
 */
#include "gameplay/rendering/ColorData.h"

#include "engine/data/TypeBuilder.h"

namespace CoreFramework::RenderingModule::ColorChangers::Datas {

void ColorData::Reflect(Engine::TypeBuilder<ColorData>& t) {
    t.Field("_color", &ColorData::_color);
}

}  // namespace CoreFramework::RenderingModule::ColorChangers::Datas
