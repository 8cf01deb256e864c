/*
 * Changes a label's font, and its position if asked, when the current language is Chinese as the
 * component wakes.
 */
#include "parents/language/LanguageManager.h"

#include "engine/core/RectTransform.h"
#include "engine/data/TypeBuilder.h"
#include "engine/text/Localization.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"

namespace Molarix::UI {

void LanguageManager::Reflect(Engine::TypeBuilder<LanguageManager>& t) {
    t.Field("_label", &LanguageManager::_label)
        .Field("_labelTransform", &LanguageManager::_labelTransform)
        .Field("_chineseFont", &LanguageManager::_chineseFont)
        .Field("_changeOfPosition", &LanguageManager::_changeOfPosition)
        .Field("_textPosition", &LanguageManager::_textPosition);
}

void LanguageManager::Awake() {
    // In another language the label keeps the font and position it was loaded with.
    if (Engine::Text::Localization::currentLanguageName() != ChineseLanguage) return;
    if (_label) _label->SetFont(_chineseFont.Get());
    // Works without `_label`, since the transform is a separate reference. The stored position has
    // no depth, so the local z becomes 0.
    if (_changeOfPosition && _labelTransform) _labelTransform->SetLocalPosition({_textPosition.x, _textPosition.y, 0});
}

}  // namespace Molarix::UI
