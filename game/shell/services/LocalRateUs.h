#pragma once

#include "engine/core/Behaviour.h"
#include "game/shell/services/IRateUs.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Shell {

// The rate-us flow of a build without the parents' area: its events are there to be raised and
// it never shows a popup. Put in the first scene: on waking it becomes the run's flow and survives
// scene loads.
class LocalRateUs : public Engine::Behaviour, public IRateUs {
public:
    static void Reflect(Engine::TypeBuilder<LocalRateUs>& t);

    void Awake() override;

    Engine::Delegate<>& MenuOpened() override { return _menuOpened; }
    Engine::Delegate<>& MiniGameEntered() override { return _miniGameEntered; }
    // Completed at once: nothing to show.
    Engine::Async::Task<> TryShowRateAsync() override { return {}; }

private:
    Engine::Delegate<> _menuOpened;
    Engine::Delegate<> _miniGameEntered;
};

}  // namespace Curova::Shell
