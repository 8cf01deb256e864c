/*
 * Binds the private fields of a chooser button's record to the names that data uses for them.
 */
#include "parents/language/LanguageParameter.h"

#include "engine/data/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Molarix::UI {

void LanguageParameter::Reflect(Engine::TypeBuilder<LanguageParameter>& t) {
    // These strings are keys in stored data, so renaming one cuts existing data off.
    t.Field("_languageCode", &LanguageParameter::_languageCode)
        .Field("_languageButton", &LanguageParameter::_languageButton)
        .Field("_languageImage", &LanguageParameter::_languageImage)
        .Field("_languageText", &LanguageParameter::_languageText);
}

}  // namespace Molarix::UI
