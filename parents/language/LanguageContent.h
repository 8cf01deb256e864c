#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "parents/language/LanguageSettingConfiguration.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Molarix::UI {

// Shows, while it is active, exactly the objects of the current language, following every
// change of language wherever it is made.
class LanguageContent : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<LanguageContent>& t);

    // Activates each entry's object exactly when its language is current.
    void ChangeLanguage();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<LanguageSettingConfiguration> _languageSettings;
};

}  // namespace Molarix::UI
