/*
 * Uses a language code's number as an index into a fixed table of names, so the table must keep
 * the enumerators' order.
 */
#include "parents/language/LanguageCode.h"

#include <array>

namespace Molarix::UI {

std::string_view LanguageName(LanguageCode code) {
    static constexpr std::array<std::string_view, 9> kNames = {"English", "Russian", "German",     "Spanish", "Italian",
                                                               "Portuguese", "French", "Dutch", "Swedish"};
    // A negative code becomes a huge unsigned index, so the single upper check also rejects it.
    const auto index = static_cast<std::size_t>(code);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

}  // namespace Molarix::UI
