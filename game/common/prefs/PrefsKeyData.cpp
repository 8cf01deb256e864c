/*
 * Exposes the key list to the type builder, so data can fill it under the field name "_prefsKeys".
 */
#include "game/common/prefs/PrefsKeyData.h"

#include "engine/data/TypeBuilder.h"

namespace Curova::Prefs::Data {

void PrefsKeyData::Reflect(Engine::TypeBuilder<PrefsKeyData>& t) {
    t.Field("_prefsKeys", &PrefsKeyData::_prefsKeys);
}

}  // namespace Curova::Prefs::Data
