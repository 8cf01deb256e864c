/*
 * Binds the transition asset's keys to the fields that RoundTransition reads. A key left out keeps
 * the default from the header, such as a mask range of 0 to 2 or a duration of one second. The
 * four property names must match those of the material's shader, since RoundTransition turns them
 * into ids and writes through them.
 */
#include "game/shell/RoundTransitionData.h"

#include "engine/data/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

namespace Curova::Transitions {

void RoundTransitionData::Reflect(Engine::TypeBuilder<RoundTransitionData>& t) {
    t.Field("_transitionColor", &RoundTransitionData::_transitionColor)
        .Field("_transitionMaterial", &RoundTransitionData::_transitionMaterial)
        .Field("_maskTexture", &RoundTransitionData::_maskTexture)
        .Field("_maskMinMaxValue", &RoundTransitionData::_maskMinMaxValue)
        .Field("_maskSpread", &RoundTransitionData::_maskSpread)
        .Field("_effectDuration", &RoundTransitionData::_effectDuration)
        .Field("_showEaseType", &RoundTransitionData::_showEaseType)
        .Field("_hideEaseType", &RoundTransitionData::_hideEaseType)
        .Field("_maskValueProperty", &RoundTransitionData::_maskValueProperty)
        .Field("_maskSpreadProperty", &RoundTransitionData::_maskSpreadProperty)
        .Field("_maskTexProperty", &RoundTransitionData::_maskTexProperty)
        .Field("_transitionColorProperty", &RoundTransitionData::_transitionColorProperty);
}

}  // namespace Curova::Transitions
