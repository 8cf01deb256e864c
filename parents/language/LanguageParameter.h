#pragma once

#include "engine/core/Ref.h"
#include "parents/language/LanguageCode.h"

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Engine::UI {
class Button;
class Image;
class Text;
}  // namespace Engine::UI

namespace Molarix::UI {

// One button of the language chooser: its language, the button, its outline and its name label.
class LanguageParameter {
public:
    static void Reflect(Engine::TypeBuilder<LanguageParameter>& t);

    LanguageCode LanguageTypeCode() const { return _languageCode; }
    Engine::UI::Button* LanguageButton() const { return _languageButton.Get(); }
    Engine::UI::Image* LanguageImage() const { return _languageImage.Get(); }
    Engine::UI::Text* LanguageText() const { return _languageText.Get(); }

private:
    LanguageCode _languageCode = LanguageCode::English;
    Engine::Ref<Engine::UI::Button> _languageButton;
    Engine::Ref<Engine::UI::Image> _languageImage;
    Engine::Ref<Engine::UI::Text> _languageText;
};

}  // namespace Molarix::UI
