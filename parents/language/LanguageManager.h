#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace Engine {
template <class T>
class TypeBuilder;
class RectTransform;
}  // namespace Engine
namespace Engine::UI {
class Font;
class Text;
}  // namespace Engine::UI

namespace Molarix::UI {

// Gives a text its Chinese font (and, with `_changeOfPosition`, another position) when the game
// starts in Chinese, which the chooser does not offer but the localization may have picked.
// Applied once, when the component wakes; a later change of language keeps what it did.
class LanguageManager : public Engine::Behaviour {
public:
    static constexpr const char* ChineseLanguage = "Chinese";

    static void Reflect(Engine::TypeBuilder<LanguageManager>& t);

    void Awake() override;

private:
    Engine::Ref<Engine::UI::Text> _label;
    Engine::Ref<Engine::RectTransform> _labelTransform;
    Engine::Ref<Engine::UI::Font> _chineseFont;
    bool _changeOfPosition = false;
    Engine::Vector2 _textPosition;
};

}  // namespace Molarix::UI
