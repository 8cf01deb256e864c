/*
 * Binds the hint asset's fields to the keys its JSON file uses, such as "_maxSteps".
 */
#include "gameplay/hints/HintData.h"

#include "engine/data/TypeBuilder.h"

namespace HintFramework::CoreModule::Data {

void HintData::Reflect(Engine::TypeBuilder<HintData>& t) {
    t.Field("_maxSteps", &HintData::_maxSteps).Field("_hintIdentifier", &HintData::_hintIdentifier);
}

}  // namespace HintFramework::CoreModule::Data
