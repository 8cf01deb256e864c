#pragma once

#include "engine/core/Ref.h"
#include "parents/language/LanguageCode.h"

namespace Engine {
template <class T>
class TypeBuilder;
class GameObject;
}  // namespace Engine

namespace Molarix::UI {

// An object shown exactly while its language is current (see LanguageContent).
class LanguageSettingConfiguration {
public:
    static void Reflect(Engine::TypeBuilder<LanguageSettingConfiguration>& t);

    LanguageCode CurrentLanguage() const { return _currentLanguage; }
    Engine::GameObject* OutlineImage() const { return _currentImage.Get(); }

private:
    LanguageCode _currentLanguage = LanguageCode::English;
    Engine::Ref<Engine::GameObject> _currentImage;
};

}  // namespace Molarix::UI
