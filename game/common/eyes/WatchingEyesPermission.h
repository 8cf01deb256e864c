#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::WatchingEyes {

class WatchingEyes;

// Whether a character's animator states allow its eyes to watch (OnPermittedWatchSignal), and
// which eyes that governs (OnSetWatchingEyes). While the eyes are meant to be watching
// (SetCurrentWatchingState(true)), a change of permission starts or ends their watching.
class WatchingEyesPermission : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<WatchingEyesPermission>& t);

    void OnEnable() override;
    void OnDisable() override;

    void SetWatchingEyes(WatchingEyes* eyes);
    void SetPremittedWatch(bool permitted);
    void SetCurrentWatchingState(bool watching) { _currentState = watching; }

    bool PermissionState() const { return _permissionState; }

private:
    Engine::Ref<WatchingEyes> _watchingEyes;
    bool _permissionState = true;
    bool _currentState = false;
};

}  // namespace Curova::WatchingEyes
