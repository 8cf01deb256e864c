#pragma once

#include "game/common/prefs/BasePrefsGetter.h"

namespace Curova::Prefs {

// Reads a stored integer; GetValue raises _gettedIntValue once the component has been active.
class IntPrefsGetter : public BasePrefsGetter<int> {
public:
    static void Reflect(Engine::TypeBuilder<IntPrefsGetter>& t);

    void Awake() override;

private:
    Engine::Event<int> _gettedIntValue;
};

}  // namespace Curova::Prefs
