/*
 * Registers FadeData's length and its two alpha limits with the type builder, each under its
 * member's name.
 */
#include "gameplay/rendering/FadeData.h"

#include "engine/data/TypeBuilder.h"

namespace RenderingModule::Faders::ScriptableObjects {

void FadeData::Reflect(Engine::TypeBuilder<FadeData>& t) {
    t.Field("_duration", &FadeData::_duration)
        .Field("_minValue", &FadeData::_minValue)
        .Field("_maxValue", &FadeData::_maxValue);
}

}  // namespace RenderingModule::Faders::ScriptableObjects
