#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/data/TypeBuilder.h"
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
    std::reverse(hits.begin() + static_cast<std::ptrdiff_t>(first), hits.end());
}

std::vector<GraphicHit> GraphicRaycaster::RaycastAll(Vector2 screenPoint) {
    std::vector<Canvas*> canvases = Canvas::rootCanvases();
    std::stable_sort(canvases.begin(), canvases.end(), OverlayDrawsBefore);
    std::vector<GraphicHit> hits;
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        if (const auto* raycaster = (*it)->GetComponent<GraphicRaycaster>()) raycaster->Raycast(screenPoint, hits);
    }
    return hits;
}

}  // namespace Engine::UI
