/*
 * Turns the screen's safe area into anchors for a list of panels. Update polls the area each frame
 * and goes on only when it differs from the last one applied. ApplySafeArea converts pixels to
 * fractions of the screen and then records the area.
 */
#include "parents/screens/UISafeAreaResizer.h"

#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/data/TypeBuilder.h"

namespace Molarix::UI {
namespace {
bool SameArea(const Engine::Rect& a, const Engine::Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
}  // namespace

void UISafeAreaResizer::Reflect(Engine::TypeBuilder<UISafeAreaResizer>& t) {
    t.Field("panels", &UISafeAreaResizer::panels);
}

void UISafeAreaResizer::Update() {
    if (panels.empty()) return;
    const Engine::Rect area = Engine::Screen::safeArea();
    if (SameArea(area, _lastSafeArea)) return;
    ApplySafeArea(area);
}

void UISafeAreaResizer::ApplySafeArea(Engine::Rect area) {
    const float width = static_cast<float>(Engine::Screen::width());
    const float height = static_cast<float>(Engine::Screen::height());
    if (width <= 0 || height <= 0) return;  // no screen yet: try again next frame
    // For a 2436 by 1125 screen and an area at (132, 63) of 2172 by 1062, the minimum is (0.0542,
    // 0.056) and the maximum (0.9458, 1).
    ApplyAnchorsToPanels({area.x / width, area.y / height},
                         {(area.x + area.width) / width, (area.y + area.height) / height});
    // Recorded last, so an area that arrived before the screen had a size is still seen as new in
    // the next frame.
    _lastSafeArea = area;
}

void UISafeAreaResizer::ApplyAnchorsToPanels(Engine::Vector2 anchorMin, Engine::Vector2 anchorMax) {
    for (const Engine::Ref<Engine::RectTransform>& panel : panels) {
        if (!panel) continue;
        panel->SetAnchorMin(anchorMin);
        panel->SetAnchorMax(anchorMax);
    }
}

}  // namespace Molarix::UI
