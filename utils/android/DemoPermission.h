#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "utils/android/AndroidPermission.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Engine::UI {
class Text;
}

// A sample of a single permission request: shows the permission's name in `_text` ("ACCESS FINE
// LOCATION") and asks for it when its button calls RequestPermission.
class DemoPermission : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<DemoPermission>& t);

    void Awake() override;
    // Asks the resolver; on Deny the denied dialog offers the settings page; every outcome is
    // logged as "CAMERA is Cancel".
    void RequestPermission();

private:
    Engine::Ref<Engine::UI::Text> _text;
    Utils::AndroidPermissions::AndroidPermission _typePermission =
        Utils::AndroidPermissions::AndroidPermission::ACCESS_COARSE_LOCATION;
};
