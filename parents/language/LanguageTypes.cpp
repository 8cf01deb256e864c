/*
 * Registers the language enumeration, its records and its components under the names by which data
 * refers to them.
 */
#include "parents/language/LanguageTypes.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/data/TypeRegistry.h"
#include "parents/language/LanguageChanger.h"
#include "parents/language/LanguageContent.h"
#include "parents/language/LanguageManager.h"

namespace Molarix::UI {

void RegisterLanguageTypes(Engine::TypeRegistry& registry) {
    std::vector<std::pair<std::string, LanguageCode>> names;
    // Counts up until LanguageName returns an empty name: codes 0 to 8 give nine pairs and 9 ends
    // the loop. The codes must therefore stay without gaps, and a new one is registered only if
    // the name table has it.
    for (int code = 0; !LanguageName(static_cast<LanguageCode>(code)).empty(); ++code) {
        names.emplace_back(LanguageName(static_cast<LanguageCode>(code)), static_cast<LanguageCode>(code));
    }
    registry.RegisterEnum<LanguageCode>(std::move(names));
    registry.Register<LanguageParameter>("Molarix.UI.LanguageParameter");
    registry.Register<LanguageSettingConfiguration>("Molarix.UI.LanguageSettingConfiguration");
    registry.Register<LanguageChanger>("Molarix.UI.LanguageChanger");
    registry.Register<LanguageContent>("Molarix.UI.LanguageContent");
    registry.Register<LanguageManager>("Molarix.UI.LanguageManager");
}

}  // namespace Molarix::UI
