#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace Engine {
template <class T>
class TypeBuilder;
class RectTransform;
}  // namespace Engine

namespace Molarix::UI {

// Keeps `panels` inside the screen's safe area (notches, rounded corners, system bars): whenever
// the safe area changes, every panel's anchors become the area's share of the screen.
class UISafeAreaResizer : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<UISafeAreaResizer>& t);

    void Update() override;

private:
    void ApplySafeArea(Engine::Rect area);
    void ApplyAnchorsToPanels(Engine::Vector2 anchorMin, Engine::Vector2 anchorMax);

    std::vector<Engine::Ref<Engine::RectTransform>> panels;
    Engine::Rect _lastSafeArea{};
};

}  // namespace Molarix::UI
