/*
 * Binds the authored MaxCount key to the private field that MaxCount() returns.
 */
#include "game/common/tutorial/HintCounterData.h"

#include "engine/data/TypeBuilder.h"

namespace Curova::Hint::Data {

void HintCounterData::Reflect(Engine::TypeBuilder<HintCounterData>& t) {
    t.Field("MaxCount", &HintCounterData::_maxCount);
}

}  // namespace Curova::Hint::Data
