#pragma once

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Utils::TextFix {

// The font size and line spacing of texts in one language.
struct LanguagesForScale {
    static void Reflect(Engine::TypeBuilder<LanguagesForScale>& t);

    LanguagesForScale() = default;
    LanguagesForScale(std::string language, int fontSize, float lineheight)
        : languageCode(std::move(language)), fontScale(fontSize), lineSpacing(lineheight) {}

    std::string languageCode;  // "ko", "pt-BR"
    int fontScale = 0;         // the font size itself, not a factor
    float lineSpacing = 1;
};

}  // namespace Utils::TextFix
