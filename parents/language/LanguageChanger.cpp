/*
 * Marks the current language among the chooser's buttons and lets a tap change it. A button's
 * listener leads to ChangeLanguage, which sets the localization's language, raises the event and
 * then repaints the entries. No selection is stored here: each check asks Localization for the
 * current name.
 */
#include "parents/language/LanguageChanger.h"

#include "engine/data/TypeBuilder.h"
#include "engine/delegates/Listener.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Molarix::UI {

using Engine::Text::Localization;

void LanguageChanger::Reflect(Engine::TypeBuilder<LanguageChanger>& t) {
    t.Base<BaseScreen>()
        .Field("_languageParameters", &LanguageChanger::_languageParameters)
        .Field("_selectedColor", &LanguageChanger::_selectedColor)
        .Field("_deSelectedColor", &LanguageChanger::_deSelectedColor)
        .Field("_deSelectedTextColor", &LanguageChanger::_deSelectedTextColor);
}

LanguageChanger::LanguageChanger() { _languageChanged.Add(this, &LanguageChanger::DispatchLanguageChange); }

void LanguageChanger::Awakened() {
    for (std::size_t i = 0; i < _languageParameters.size(); ++i) {
        if (Engine::UI::Button* button = _languageParameters[i].LanguageButton()) {
            // Holds the index and looks the entry up at the tap. An entry without a button gets no
            // listener but is still coloured.
            button->onClick().AddListener(Engine::Listener<>::Of([this, i] { ChangeLanguage(_languageParameters[i]); }));
        }
    }
    ActivateSelectedLanguage();
}

void LanguageChanger::OnDestroy() {
    for (const LanguageParameter& param : _languageParameters) {
        // The listeners hold this object's address, so they must go before it does; those that
        // others added to these buttons go too.
        if (Engine::UI::Button* button = param.LanguageButton()) button->onClick().RemoveAllListeners();
    }
}

void LanguageChanger::ChangeLanguage(const LanguageParameter& param) {
    const std::string_view name = LanguageName(param.LanguageTypeCode());
    if (IsCurrentLanguageSelected(name)) return;
    // Handlers of the event run in here, before the repaint, and so still find the old colours.
    SetCurrentAppLanguage(name);
    ActivateSelectedLanguage();
}

// Repaints every entry, so the former mark goes without being remembered. If no entry matches the
// current language, all end up deselected.
void LanguageChanger::ActivateSelectedLanguage() {
    for (const LanguageParameter& param : _languageParameters) {
        if (IsCurrentLanguageSelected(LanguageName(param.LanguageTypeCode()))) {
            SwitchLanguageObjectsColor(param, _selectedColor, _selectedColor);
        } else {
            SwitchLanguageObjectsColor(param, _deSelectedColor, _deSelectedTextColor);
        }
    }
}

bool LanguageChanger::IsCurrentLanguageSelected(std::string_view currentLanguage) {
    return Localization::currentLanguageName() == currentLanguage;
}

void LanguageChanger::SetCurrentAppLanguage(std::string_view currentLanguage) {
    Localization::SetCurrentLanguage(currentLanguage);
    _languageChanged.Invoke();
}

void LanguageChanger::SwitchLanguageObjectsColor(const LanguageParameter& languageParameter, Engine::Color outlineColor,
                                                 Engine::Color textColor) {
    if (Engine::UI::Image* outline = languageParameter.LanguageImage()) outline->SetColor(outlineColor);
    if (Engine::UI::Text* text = languageParameter.LanguageText()) text->SetColor(textColor);
}

}  // namespace Molarix::UI
