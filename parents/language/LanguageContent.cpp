/*
 * Switches objects on and off by language: enabling subscribes to the localization's event,
 * disabling unsubscribes.
 */
#include "parents/language/LanguageContent.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeBuilder.h"
#include "engine/text/Localization.h"

namespace Molarix::UI {

using Engine::Text::Localization;

void LanguageContent::Reflect(Engine::TypeBuilder<LanguageContent>& t) {
    t.Field("_languageSettings", &LanguageContent::_languageSettings).Method("ChangeLanguage", &LanguageContent::ChangeLanguage);
}

void LanguageContent::OnEnable() {
    Localization::localized().Add(this, &LanguageContent::ChangeLanguage);
    // A change made while the component was disabled was not heard, so the objects are brought up
    // to date here.
    ChangeLanguage();
}

void LanguageContent::OnDisable() { Localization::localized().Remove(this, &LanguageContent::ChangeLanguage); }

void LanguageContent::ChangeLanguage() {
    const std::string current = Localization::currentLanguageName();
    for (const LanguageSettingConfiguration& setting : _languageSettings) {
        // Names are compared as text. A current language that the enumeration lacks, such as
        // Chinese, matches no entry and leaves the listed objects inactive.
        if (Engine::GameObject* object = setting.OutlineImage()) object->SetActive(current == LanguageName(setting.CurrentLanguage()));
    }
}

}  // namespace Molarix::UI
