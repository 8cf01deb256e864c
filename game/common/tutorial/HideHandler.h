#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Tutorial::Hint {

class HintProvider;

// What scene events call to hide the hint through the provider's chosen hide behaviour.
class HideHandler : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<HideHandler>& t);

    // Before any hide kind was chosen it logs a warning and hides nothing.
    void HideHint();

private:
    Engine::Ref<HintProvider> hintProvider;
};

}  // namespace Curova::Tutorial::Hint
