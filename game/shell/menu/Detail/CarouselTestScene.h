#pragma once

// Test support for the carousel's tests (header only, not part of the library's code).

#include <string>
#include <vector>

#include "engine/anim/AnimationTypes.h"
#include "engine/core/Find.h"
#include "framework/testing/TemporaryContent.h"
#include "game/shell/menu/MenuScroll.h"
#include "game/shell/menu/MenuScrollBehaviour.h"
#include "game/shell/menu/MenuTypes.h"
#include "game/shell/scroll/Detail/ScrollingTestScene.h"

namespace Curova::Menu::Scrolling::Detail {

using Curova::Scrolling::Detail::LoggingView;

// The carousel over items placed in the scene at -10, -5, 0, 5, 10 (or as a test says), its
// tuning in "menu/Data.asset.json": an elastic zone 2 units deep, sprung back from in 0.25 s.
class CarouselTestScene : public Curova::Scrolling::Detail::ScrollingTestScene {
protected:
    CarouselTestScene() {
        Engine::Animation::RegisterAnimationTypes(Engine::TypeRegistry::Instance());
        RegisterMenuTypes(Engine::TypeRegistry::Instance());
    }

    static constexpr const char* kConfiguration =
        R"("_clampDragValue": 1, "_clampSpeedValue": 1, "_inertiaRestriction": 0.3, "_clampInertiaDelayValue": 2,
           "_animationCurveEase": "Linear", "_hideObjectBorderPosition": 100)";

    // Loads the carousel with `data` (fields of the tuning asset) and `configuration`.
    void LoadCarousel(const std::string& data, const std::string& configuration = kConfiguration,
                      std::vector<float> itemX = {-10, -5, 0, 5, 10}, SceneParts parts = {}) {
        _content.Write("menu/Data.asset.json",
                       R"({"$type": "Curova.Menu.Data.MenuScrollData", "_elasticOffset": 2, "_elasticClampDuration": 0.25)" +
                           (data.empty() ? "" : ", " + data) + "}");
        parts.scrollType = "Curova.Menu.Scrolling.MenuScroll";
        parts.scrollFields += R"(, "_scrollData": "menu/Data.asset.json", "_selectedContent": "#scroll")";
        parts.scrollComponents += R"(, {"type": "Curova.Menu.Scrolling.SelectedScrollContent"})";
        parts.itemX = itemX;
        Load(configuration, static_cast<int>(itemX.size()), parts);
    }

    MenuScroll& carousel() const { return *Engine::FindFirstObjectOfType<MenuScroll>(); }
    MenuScrollBehaviour& menuBehaviour() const { return *carousel().menuScrollBehaviour(); }

    // Steps frame by frame for `seconds`, noting the root's x and the clamp state.
    struct Frame {
        float x;
        bool clamped;
        float inertia;
    };
    std::vector<Frame> Record(float seconds) {
        std::vector<Frame> frames;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            _world->Step();
            frames.push_back({root().position().x, menuBehaviour().IsClamped(), menuBehaviour().inertia()});
        }
        return frames;
    }

    Framework::Testing::TemporaryContent _content;
};

}  // namespace Curova::Menu::Scrolling::Detail
