#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/delegates/Delegate.h"
#include "engine/text/Language.h"

namespace Engine::Text {

// The game's languages and their terms, per world. Every file content/localization/*.json holds
// one language: {"name": "English", "code": "en", "rightToLeft": false, "font": "fonts/x.ttf",
// "default": false, "terms": {"Settings/Version": "Version {0}"}}. Files are read in name order when first used; a
// bad file is skipped with an error line naming it.
//
// The current language starts as the one remembered in the preferences (key kPreferenceKey),
// else the one whose code matches the system locale ($LC_ALL, $LC_MESSAGES, $LANG), else the
// first one whose file says "default": true, else the first language.
class Localization {
public:
    static constexpr const char* kPreferenceKey = "Localization.CurrentLanguage";

    static const std::vector<Language>& languages();
    // Null when there is no language at all.
    static const Language* currentLanguage();
    static std::string currentLanguageName();
    static std::string currentLanguageCode();
    static bool isRightToLeft();
    // Content path of the current language's font; empty for the default font.
    static std::string currentFont();

    // Makes the language of that name current: remembers it in the preferences (saved at once),
    // then raises localized() once. The current language again changes nothing and raises
    // nothing; an unknown name is refused with a warning. Returns whether `name` is now current.
    static bool SetCurrentLanguage(std::string_view name);

    // The term's text in the current language. An unknown term gives the empty text and one
    // warning per term and world.
    static std::string Translate(std::string_view term);
    // nullopt for an unknown term, without a warning.
    static std::optional<std::string> TryTranslate(std::string_view term);

    // Raised after the current language changed; listeners take no argument.
    static Delegate<>& localized();
};

}  // namespace Engine::Text
