#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "framework/filters/IFilterBehaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::WatchingEyes {

// Turns editor-wired events into the watching signals. The Try forms of enabling and disabling
// act only when every filter permits (no filters permit).
class WatchingEyesInvoker : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<WatchingEyesInvoker>& t);

    void TryEnableWatch();
    void TryDisableWatch();
    void EnableWatch();
    void DisableWatch();
    // Both send the position on OnWatchSignal; TryWatch does not consult the filters.
    void TryWatch(Engine::Vector2 position) { Watch(position); }
    void Watch(Engine::Vector2 position);

private:
    bool IsPermitted() const;

    std::vector<Engine::Ref<CoreFramework::FiltersModule::IFilterBehaviour>> _filters;
};

}  // namespace Curova::WatchingEyes
