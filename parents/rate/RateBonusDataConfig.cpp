/*
 * Maps the serialized keys of the bonus configuration to its private fields, so the strings must
 * match the asset's data.
 */
#include "parents/rate/RateBonusDataConfig.h"

#include "engine/data/TypeBuilder.h"

namespace Curova::Rate {

void RateBonusDataConfig::Reflect(Engine::TypeBuilder<RateBonusDataConfig>& t) {
    t.Field("_url", &RateBonusDataConfig::_url)
        .Field("_testFilePath", &RateBonusDataConfig::_testFilePath)
        .Field("_isTest", &RateBonusDataConfig::_isTest);
}

}  // namespace Curova::Rate
