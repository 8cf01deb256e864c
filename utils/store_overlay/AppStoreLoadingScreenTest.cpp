/*
 * Loads a cover from content, drives it through the same static delegate the game uses, and steps
 * time around the fade and spinner deadlines. The times follow from the default fade of 0.3 s and
 * the spinner delay of 2 s.
 */
#include "utils/store_overlay/AppStoreLoadingScreen.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITypes.h"
#include "utils/store_overlay/AppStoreHandler.h"
#include "utils/store_overlay/StoreOverlayTypes.h"

namespace Utils::NativeStore {
namespace {

class AppStoreLoadingScreenTest : public ::testing::Test {
protected:
    AppStoreLoadingScreenTest() {
        // The types must be registered before loading, because the content refers to them by name.
        Engine::UI::RegisterUITypes(Engine::TypeRegistry::Instance());
        RegisterStoreOverlayTypes(Engine::TypeRegistry::Instance());
        _world.LoadObjects(
            R"({"objects": [{"name": "Canvas", "rect": {}, "components": [{"type": "Engine.UI.Canvas"}],
            "children": [{"id": "cover", "name": "Cover", "rect": {}, "components": [
                {"type": "Engine.UI.CanvasGroup"},
                {"type": "Utils.NativeStore.AppStoreLoadingScreen", "_fadeGroup": "#cover", "_reloadImage": "#spinner"}],
                "children": [{"id": "spinner", "name": "Spinner", "rect": {}, "components": [{"type": "Engine.UI.Image"}]}]}]}]})");
        _cover = AppStoreLoadingScreen::Instance();
        _group = _cover->GetComponent<Engine::UI::CanvasGroup>();
        // The argument includes inactive objects: the cover has already deactivated itself on
        // waking, and its spinner is below it.
        _spinner = _cover->GetComponentInChildren<Engine::UI::Image>(true);
    }

    Engine::Testing::TestWorld _world;
    AppStoreLoadingScreen* _cover = nullptr;
    Engine::UI::CanvasGroup* _group = nullptr;
    Engine::UI::Image* _spinner = nullptr;
};

TEST_F(AppStoreLoadingScreenTest, StartsHiddenThenFadesInWithTheSpinnerTwoSecondsLater) {
    EXPECT_FALSE(_cover->gameObject().activeSelf());
    EXPECT_EQ(_group->alpha(), 0);
    AppStoreHandler::SetLoadingScreenState().Invoke(true);
    EXPECT_TRUE(_cover->gameObject().activeSelf());
    // 0.35 s is past the 0.3 s fade but well within the spinner's delay.
    _world.StepSeconds(0.35f);
    EXPECT_FLOAT_EQ(_group->alpha(), 1);
    EXPECT_EQ(_spinner->color().a, 0);
    // The total of 2.35 s is just past the spinner's end at 2 + 0.3 = 2.3 s.
    _world.StepSeconds(2.);
    EXPECT_FLOAT_EQ(_spinner->color().a, 1);
}

TEST_F(AppStoreLoadingScreenTest, HiddenBeforeTheSpinnerShowsItNeverDoes) {
    AppStoreHandler::SetLoadingScreenState().Invoke(true);
    _world.StepSeconds(1.f);
    AppStoreHandler::SetLoadingScreenState().Invoke(false);
    // Hiding began at 1 s and ends at 1.3 s, so the cover is still active at 1.25 s and inactive
    // at 1.35 s.
    _world.StepSeconds(0.25f);
    EXPECT_TRUE(_cover->gameObject().activeSelf()) << "still fading out";
    _world.StepSeconds(0.1f);
    EXPECT_FALSE(_cover->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(_group->alpha(), 0);
    // Runs to 4.35 s, long after the spinner would have appeared, to show that its waiting tween
    // was cancelled and not merely postponed.
    _world.StepSeconds(3.f);
    EXPECT_EQ(_spinner->color().a, 0);
}

}  // namespace
}  // namespace Utils::NativeStore
