#pragma once

#include <string>
#include <vector>

#include "engine/delegates/Delegate.h"
#include "engine/math/Color.h"
#include "parents/language/LanguageParameter.h"
#include "parents/screens/BaseScreen.h"

namespace Molarix::UI {

// The language chooser: one button per language, the current one's outline and name in
// `_selectedColor`. Tapping another language makes it the localization's current language (which
// relocalizes every text and is remembered for later runs), raises LanguageChanged and recolours
// the buttons; tapping the current one does nothing. The chooser stays open until its own close
// control hides it.
class LanguageChanger : public BaseScreen {
public:
    static void Reflect(Engine::TypeBuilder<LanguageChanger>& t);

    LanguageChanger();

    // Raised after the current language changed, inside the tap. Always holds at least one
    // handler (an empty one).
    Engine::Delegate<>& LanguageChanged() { return _languageChanged; }

    void OnDestroy() override;

protected:
    void Awakened() override;

private:
    void ChangeLanguage(const LanguageParameter& param);
    void ActivateSelectedLanguage();
    static bool IsCurrentLanguageSelected(std::string_view currentLanguage);
    void SetCurrentAppLanguage(std::string_view currentLanguage);
    static void SwitchLanguageObjectsColor(const LanguageParameter& languageParameter, Engine::Color outlineColor,
                                           Engine::Color textColor);
    void DispatchLanguageChange() {}

    Engine::Delegate<> _languageChanged;
    std::vector<LanguageParameter> _languageParameters;
    Engine::Color _selectedColor = Engine::Color::white;
    Engine::Color _deSelectedColor = Engine::Color::white;
    Engine::Color _deSelectedTextColor = Engine::Color::white;
};

}  // namespace Molarix::UI
