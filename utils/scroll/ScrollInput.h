#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/delegates/Delegate.h"
#include "engine/input/PointerHandlers.h"
#include "engine/math/Vector2.h"

namespace Engine {
class Camera;
}

namespace Scroll {

// Turns drags of a pointer over this object (its collider, or its UI graphic) into world points
// for a scroll: the screen position through the camera (the main camera from the first frame on,
// or whenever the one held is gone) at depth 0.
class ScrollInput : public Engine::Behaviour,
                    public Engine::EventSystems::IBeginDragHandler,
                    public Engine::EventSystems::IDragHandler,
                    public Engine::EventSystems::IEndDragHandler {
public:
    Engine::Delegate<Engine::Vector2>& beginScrollHandler() { return _beginScrollHandler; }
    Engine::Delegate<Engine::Vector2>& continueScrollHandler() { return _continueScrollHandler; }
    Engine::Delegate<Engine::Vector2>& endScrollHandler() { return _endScrollHandler; }

    void Start() override;
    void OnBeginDrag(Engine::EventSystems::PointerEventData& eventData) override;
    void OnDrag(Engine::EventSystems::PointerEventData& eventData) override;
    void OnEndDrag(Engine::EventSystems::PointerEventData& eventData) override;

private:
    void Raise(const Engine::Delegate<Engine::Vector2>& handler, Engine::Vector2 screenPoint);

    Engine::Ref<Engine::Camera> _camera;
    Engine::Delegate<Engine::Vector2> _beginScrollHandler;
    Engine::Delegate<Engine::Vector2> _continueScrollHandler;
    Engine::Delegate<Engine::Vector2> _endScrollHandler;
};

}  // namespace Scroll
