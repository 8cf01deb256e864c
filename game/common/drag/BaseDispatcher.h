#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Common::Dispatchers {

// Sends a signal when an editor event calls Dispatch.
class BaseDispatcher : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<BaseDispatcher>& t);

    void Dispatch() { DispatchInternal(); }

protected:
    virtual void DispatchInternal() = 0;
};

// Dispatches DragAndDropChannel.ForceReturnToTray.
class ForceReturnToTrayDispatcher final : public BaseDispatcher {
protected:
    void DispatchInternal() override;
};

// Dispatches TrayChannel.HideTraySignal.
class HideTrayDispatcher final : public BaseDispatcher {
protected:
    void DispatchInternal() override;
};

}  // namespace Curova::Common::Dispatchers
