/*
 * Binds an entry's three fields to the keys they have in content; here the keys equal the field
 * names.
 */
#include "utils/text/LanguagesForScale.h"

#include "engine/data/TypeBuilder.h"

namespace Utils::TextFix {

void LanguagesForScale::Reflect(Engine::TypeBuilder<LanguagesForScale>& t) {
    t.Field("languageCode", &LanguagesForScale::languageCode)
        .Field("fontScale", &LanguagesForScale::fontScale)
        .Field("lineSpacing", &LanguagesForScale::lineSpacing);
}

}  // namespace Utils::TextFix
