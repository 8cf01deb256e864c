#pragma once

#include <string>

namespace Engine::Text {

// One language of the game, from its file in content/localization/.
struct Language {
    std::string name;           // "English": what the game and the preferences call it
    std::string code;           // "en", "pt-BR"
    bool rightToLeft = false;   // Arabic, Hebrew...
    std::string font;           // content path of the font for this language; empty: the default font
};

}  // namespace Engine::Text
