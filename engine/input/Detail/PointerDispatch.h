#pragma once

#include <memory>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/WorldService.h"
#include "engine/input/PointerEventData.h"

namespace Engine {
class World;
}

namespace Engine::EventSystems {
class EventSystem;
class IPointerRaycaster;
}  // namespace Engine::EventSystems

namespace Engine::EventSystems::Detail {

// The per-world pointer gestures behind EventSystem: the enabled event systems, the registered
// raycasters and one record per pointer, driven once per frame at the pointer-event phase.
class PointerDispatch : public WorldService<PointerDispatch> {
public:
    explicit PointerDispatch(World& world);
    PointerDispatch(const PointerDispatch&) = delete;
    PointerDispatch& operator=(const PointerDispatch&) = delete;

    void AddSystem(EventSystem& system);
    // Drops every gesture, silently, when no system is left.
    void RemoveSystem(EventSystem& system);
    EventSystem* current() const;

    void AddRaycaster(IPointerRaycaster& raycaster);
    void RemoveRaycaster(IPointerRaycaster& raycaster);
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;

    // One frame of pointer events.
    void Process();

private:
    struct Sample {
        int id;
        bool touch;
        Vector2 position;
        bool pressed, released, canceled;
    };
    struct Pointer {
        int id;
        bool touch;
        std::unique_ptr<PointerEventData> data;
        bool fresh = true;  // no position seen yet
    };

    void ProcessSamples(EventSystem& system);
    void ProcessPointer(Pointer& pointer, const Sample& sample, int dragThreshold);
    void UpdateHover(PointerEventData& data, GameObject* target);
    void Press(PointerEventData& data, GameObject* target);
    void Release(PointerEventData& data, GameObject* target, bool canceled);
    void Drag(PointerEventData& data, int dragThreshold);

    std::vector<EventSystem*> _systems;
    std::vector<IPointerRaycaster*> _raycasters;
    std::vector<Pointer> _pointers;
    std::vector<RaycastResult> _results;  // scratch of Process
    bool _processing = false;
    FrameHook _hook;
};

}  // namespace Engine::EventSystems::Detail
