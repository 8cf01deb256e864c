/*
 * Checks the anchors on two panels for an inset safe area and then for the full screen. The area
 * is set first, a world step lets the component notice it, and the anchors are read back.
 */
#include "parents/screens/UISafeAreaResizer.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/data/TypeRegistry.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/UITypes.h"
#include "parents/screens/ScreensTypes.h"

namespace Molarix::UI {
namespace {

TEST(UISafeAreaResizer, GivesEveryPanelTheSafeAreasShareOfTheScreenWhenTheAreaChanges) {
    Engine::Testing::TestWorld world;
    Engine::UI::RegisterUITypes(Engine::TypeRegistry::Instance());
    RegisterScreensTypes(Engine::TypeRegistry::Instance());
    Engine::Screen::SetSize(2436, 1125);
    Engine::Screen::SetSafeArea({132, 63, 2172, 1062});
    auto roots = world.LoadObjects(R"({"objects": [
      {"name": "Canvas", "rect": {}, "components": [{"type": "Engine.UI.Canvas"},
        {"type": "Molarix.UI.UISafeAreaResizer", "panels": ["#a", "#b"]}],
       "children": [{"id": "a", "name": "A", "rect": {}}, {"id": "b", "name": "B", "rect": {}}]}]})");
    // Reads the anchors anew on each call, so it can be used again after the area changes. The
    // cast relies on the panels being loaded with a "rect".
    auto anchors = [&](const char* name) {
        const auto* panel = static_cast<const Engine::RectTransform*>(roots[0]->transform().Find(name));
        return std::pair{panel->anchorMin(), panel->anchorMax()};
    };
    world.Step();
    for (const char* name : {"A", "B"}) {
        SCOPED_TRACE(name);
        auto [min, max] = anchors(name);
        // 132 / 2436 = 0.0542 and 63 / 1125 = 0.056. The far corner is (132 + 2172) / 2436 =
        // 0.9458 and (63 + 1062) / 1125 = 1.
        EXPECT_NEAR(min.x, 0.0542f, 1e-4f);
        EXPECT_NEAR(min.y, 0.056f, 1e-4f);
        EXPECT_NEAR(max.x, 0.9458f, 1e-4f);
        EXPECT_NEAR(max.y, 1.0f, 1e-4f);
    }
    // The full screen differs from the recorded area, so the next step applies anchors of 0 and 1.
    Engine::Screen::SetSafeArea({0, 0, 2436, 1125});
    world.Step();
    EXPECT_NEAR(anchors("A").first.x, 0, 1e-6f);
    EXPECT_NEAR(anchors("B").second.y, 1, 1e-6f);
}

}  // namespace
}  // namespace Molarix::UI
