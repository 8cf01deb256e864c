#include "services/analytics/ABTestConfig.h"

#include "engine/data/TypeBuilder.h"

namespace Analytics {

void ABTestConfig::Reflect(Engine::TypeBuilder<ABTestConfig>& t) {
    t.Field("_name", &ABTestConfig::_name)
        .Field("_id", &ABTestConfig::_id)
        .Field("_enableTesting", &ABTestConfig::_enableTesting)
        .Field("_allVariants", &ABTestConfig::_allVariants)
        .Field("_selectedVariantForTesting", &ABTestConfig::_selectedVariantForTesting)
        .Field("_variantHandler", &ABTestConfig::_variantHandler);
}

}  // namespace Analytics
