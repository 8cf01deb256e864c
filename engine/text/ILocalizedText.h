#pragma once

#include <string>

namespace Engine::Text {

// Implemented by text components (the UI Text) so that Localize can drive them.
class ILocalizedText {
public:
    virtual ~ILocalizedText() = default;
    virtual void SetLocalizedText(const std::string& text) = 0;
    // `font` is a content path; called only when the language names a font.
    virtual void SetLocalizedFont(const std::string& font) = 0;
};

}  // namespace Engine::Text
