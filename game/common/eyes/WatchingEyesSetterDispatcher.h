/*
 * Dispatch sends the eyes held in _watchingEyes down the same path as DispatchSetWatchingEyes,
 * which takes them as an argument, so a caller can also name eyes that the field does not hold.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::WatchingEyes {

class WatchingEyes;

// Tells the permission components which eyes they govern (OnSetWatchingEyes).
class WatchingEyesSetterDispatcher : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<WatchingEyesSetterDispatcher>& t);

    void Dispatch() { DispatchSetWatchingEyes(_watchingEyes.Get()); }
    void DispatchSetWatchingEyes(WatchingEyes* eyes);

private:
    Engine::Ref<WatchingEyes> _watchingEyes;
};

}  // namespace Curova::WatchingEyes
