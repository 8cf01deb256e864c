#pragma once

#include <string_view>

namespace Molarix::UI {

// The languages the chooser offers. Each enumerator's name is the language's name in the
// localization (content/localization/NAME.json).
enum class LanguageCode { English = 0, Russian = 1, German = 2, Spanish = 3, Italian = 4, Portuguese = 5, French = 6, Dutch = 7, Swedish = 8 };

// "German" for LanguageCode::German; empty for a value outside the enumeration.
std::string_view LanguageName(LanguageCode code);

}  // namespace Molarix::UI
