#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace Engine::Detail {
class BehaviourList;
}

namespace Engine {

// A component with an enabled flag and the lifecycle callbacks, called by the world:
// Awake once when its object is first active; OnEnable / OnDisable each time it becomes
// active-and-enabled or stops being so; Start once before its first Update; Update, LateUpdate and
// FixedUpdate while active and enabled; OnDestroy when the destroy is carried out (only if Awake
// ran). A callback that throws is logged with the component as context; the frame goes on.
class Behaviour : public Component {
public:
    Behaviour() { _isBehaviour = true; }

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const { return _enabledState; }

    // Components with a lower order are awoken, enabled, started and updated first; equal orders
    // keep creation order. Set it before the component is first awoken (from a constructor).
    int executionOrder() const { return _executionOrder; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

    // Runs `callback` once, right after the next OnDisable: when the behaviour stops being active
    // and enabled, also on its destroy. Engine modules use it to end work tied to the component.
    void AddDisableCallback(std::function<void()> callback) { _disableCallbacks.push_back(std::move(callback)); }

protected:
    void SetExecutionOrder(int order) { _executionOrder = order; }

private:
    friend class World;
    friend class Detail::BehaviourList;

    bool _enabled = true;
    bool _enabledState = false;  // OnEnable has run without a matching OnDisable
    bool _started = false;
    bool _startQueued = false;
    int _executionOrder = 0;
    std::uint32_t _listToken = 0;  // invalidates stale entries of the world's update list
    std::vector<std::function<void()>> _disableCallbacks;
};

}  // namespace Engine
