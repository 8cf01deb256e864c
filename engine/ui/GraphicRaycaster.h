#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/input/IPointerRaycaster.h"
#include "engine/math/Vector2.h"

namespace Engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Engine::UI {

class Canvas;
class Graphic;

// A graphic under a screen point. Valid for the current call only.
struct GraphicHit {
    Graphic* graphic;
    GameObject* gameObject;
    const Canvas* canvas;
};

// Finds the graphics of a canvas under a screen point, for the pointer event system. A graphic is
// hit when it is active and enabled, a raycast target, inside its rectangle and inside the rect
// masks above it, and no canvas group above it has blocksRaycasts off. Sits beside a root Canvas;
// without one, a canvas is not hit. While enabled it is one of the event system's raycasters, so
// the UI is hit before the colliders behind it.
class GraphicRaycaster : public Behaviour, public EventSystems::IPointerRaycaster {
public:
    static void Reflect(TypeBuilder<GraphicRaycaster>& t);

    // Appends this canvas's hits, topmost (last drawn) first.
    void Raycast(Vector2 screenPoint, std::vector<GraphicHit>& hits) const;

    // The hits of every enabled raycaster's canvas, topmost first: canvases that draw later come
    // first, and within a canvas the graphics that draw later.
    static std::vector<GraphicHit> RaycastAll(Vector2 screenPoint);

    void Raycast(const EventSystems::PointerEventData& eventData, std::vector<EventSystems::RaycastResult>& results) override;
    // Canvases drawn later are asked first.
    int priority() const override;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine::UI
