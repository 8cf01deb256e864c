/*
 * Binds a language and its object to their data keys, which lets LanguageContent's list of such
 * pairs be filled from data.
 */
#include "parents/language/LanguageSettingConfiguration.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeBuilder.h"

namespace Molarix::UI {

void LanguageSettingConfiguration::Reflect(Engine::TypeBuilder<LanguageSettingConfiguration>& t) {
    t.Field("_currentLanguage", &LanguageSettingConfiguration::_currentLanguage)
        .Field("_currentImage", &LanguageSettingConfiguration::_currentImage);
}

}  // namespace Molarix::UI
