/*
 * Registers DurationData's private _duration field with the type builder, under the same name as
 * the member.
 */
#include "gameplay/rendering/DurationData.h"

#include "engine/data/TypeBuilder.h"

namespace CoreFramework::RenderingModule::ColorChangers::Datas {

void DurationData::Reflect(Engine::TypeBuilder<DurationData>& t) {
    t.Field("_duration", &DurationData::_duration);
}

}  // namespace CoreFramework::RenderingModule::ColorChangers::Datas
