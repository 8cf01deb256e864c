/*
 * Collects the graphics under a pointer, topmost first, and passes them to the event system. The
 * overload that fills GraphicHit entries walks one canvas and does the tests; RaycastAll runs it
 * over the root canvases, and the event overload turns its hits into RaycastResult entries.
 * Registration follows OnEnable and OnDisable, and priority() ranks this raycaster by its canvas's
 * sorting.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/data/TypeBuilder.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

void GraphicRaycaster::Reflect(TypeBuilder<GraphicRaycaster>&) {}

void GraphicRaycaster::Raycast(Vector2 screenPoint, std::vector<GraphicHit>& hits) const {
    const Canvas* canvas = GetComponent<Canvas>();
    if (canvas == nullptr || !isActiveAndEnabled() || !canvas->isActiveAndEnabled()) return;
    const std::size_t first = hits.size();
    canvas->VisitGraphics([&](Graphic& graphic, const Canvas::GraphicState& state) {
        if (!graphic.raycastTarget() || !state.blocksRaycasts) return;
        if (state.clip && !state.clip->Contains(screenPoint)) return;
        if (graphic.Raycast(screenPoint)) hits.push_back({&graphic, &graphic.gameObject(), canvas});
    });
    // Graphics are visited in draw order, so the new hits are turned round. Starting at first
    // leaves the hits of canvases already in the list in place.
    std::reverse(hits.begin() + static_cast<std::ptrdiff_t>(first), hits.end());
}

std::vector<GraphicHit> GraphicRaycaster::RaycastAll(Vector2 screenPoint) {
    std::vector<Canvas*> canvases = Canvas::rootCanvases();
    // Canvases that compare equal keep their order here; the reverse walk below then asks the
    // later one first.
    std::stable_sort(canvases.begin(), canvases.end(), OverlayDrawsBefore);
    std::vector<GraphicHit> hits;
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        if (const auto* raycaster = (*it)->GetComponent<GraphicRaycaster>()) raycaster->Raycast(screenPoint, hits);
    }
    return hits;
}

void GraphicRaycaster::Raycast(const EventSystems::PointerEventData& eventData, std::vector<EventSystems::RaycastResult>& results) {
    std::vector<GraphicHit> hits;
    Raycast(eventData.position(), hits);
    for (const GraphicHit& hit : hits) {
        EventSystems::RaycastResult result;
        result.gameObject = hit.gameObject;
        result.worldPosition = Vector3(eventData.position().x, eventData.position().y, 0);
        result.screenPosition = eventData.position();
        result.sortingLayer = hit.canvas->overlaySortingValue();
        result.sortingOrder = hit.canvas->overlaySortingOrder();
        results.push_back(std::move(result));
    }
}

int GraphicRaycaster::priority() const {
    const Canvas* canvas = GetComponent<Canvas>();
    if (canvas == nullptr) return 0;
    // Clamping to 16 bits keeps the order from crossing into the next sorting value: value 0
    // reaches at most 32767, while value 1 starts at 65536 - 32768 = 32768.
    const int order = std::clamp(canvas->overlaySortingOrder(), -32768, 32767);
    return canvas->overlaySortingValue() * 65536 + order;
}

void GraphicRaycaster::OnEnable() { EventSystems::EventSystem::AddRaycaster(*this); }
void GraphicRaycaster::OnDisable() { EventSystems::EventSystem::RemoveRaycaster(*this); }

}  // namespace Engine::UI
