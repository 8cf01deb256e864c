#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/delegates/Delegate.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Utils::NativeStore {

// The scene object "AppStoreHandler" through which a native store view reports back; the
// message texts are ignored. Nothing on this platform sends them.
class ReceiverAnswerFromAppStore : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<ReceiverAnswerFromAppStore>& t);

    Engine::Delegate<>& onReceiveCallback() { return _onReceiveCallback; }
    Engine::Delegate<>& onSkShow() { return _onSkShow; }
    Engine::Delegate<>& onSkHide() { return _onSkHide; }

    void AppStoreClosed(std::string) { _onReceiveCallback.Invoke(); }
    void SkShowStart(std::string) { _onSkShow.Invoke(); }
    void SkDismissFinish(std::string) { _onSkHide.Invoke(); }

private:
    Engine::Delegate<> _onReceiveCallback;
    Engine::Delegate<> _onSkShow;
    Engine::Delegate<> _onSkHide;
};

}  // namespace Utils::NativeStore
