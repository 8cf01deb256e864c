/*
 * Plays whole runs of the menu against real preferences in a temporary folder. StartMenu loads the
 * carousel with a holder and restores the selection; NewRun, from the base scene, replaces the
 * world but keeps the files, so what survives between two StartMenu calls has come through the
 * stored preferences. One test stores a choice and finds it again, the other plants ids that the
 * row does not hold.
 */
#include "game/shell/menu/ScrollPositionHolder.h"

#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolder.h"
#include "framework/prefs/AutoPrefsProxy.h"
#include "framework/prefs/PrefsTypes.h"
#include "game/common/prefs/PrefsTypes.h"
#include "game/shell/menu/Detail/CarouselTestScene.h"
#include "game/shell/menu/ScrollContentView.h"
#include "game/shell/menu/SelectedScrollContent.h"

namespace Curova::Menu {
namespace {

using Quen::SimpleIoC::AutoPrefs::AutoPrefsProxy;

// The carousel of five items with their views, the preferences component with its file in a
// temporary data folder, and the holder storing the selection under "menu.selected".
class ScrollPositionHolderTest : public Scrolling::Detail::CarouselTestScene {
protected:
    void SetUp() override {
        // The folder is set before a scene loads, so the preferences component reads and writes in
        // the temporary folder.
        Engine::Application::SetDataFolders(_data.path(), {});
        _content.Write(
            "settings/AutoPrefs.asset.json",
            R"({"$type": "Quen.SimpleIoC.AutoPrefs.AutoPrefsSettings", "_passPhrase": "test", "_salt": [1, 2, 3, 4, 5, 6, 7, 8]})");
        _content.Write("prefs/Keys.asset.json",
                       R"({"$type": "Curova.Prefs.Data.PrefsKeyData", "_prefsKeys": ["menu.selected"]})");
    }
    void TearDown() override {
        // The world goes first, while the temporary folder is still set, in case its components
        // write as they are destroyed.
        _world.reset();
        Engine::Application::SetDataFolders({}, {});
    }

    // A run of the menu: the scene loads and the holder restores the selection.
    void StartMenu() {
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
        Quen::SimpleIoC::AutoPrefs::RegisterPrefsTypes(registry);
        Prefs::RegisterPrefsTypes(registry);
        SceneParts parts;
        parts.itemComponents = R"({"type": "Curova.Menu.Scrolling.ScrollContentView"})";
        parts.extraObjects = R"(,
            {"name": "Prefs", "components": [{"type": "Quen.SimpleIoC.AutoPrefs.AutoPrefsProxy"}]},
            {"name": "Selection", "components": [{"type": "Curova.Menu.ScrollPositionHolder",
                "_prefsKey": {"_prefsKeyData": "prefs/Keys.asset.json", "_selectedPrefsKey": "menu.selected"},
                "_menuScroll": "#scroll", "_selectedScrollContent": "#scroll"}]})";
        LoadCarousel("", kConfiguration, {-10, -5, 0, 5, 10}, parts);
        // The holder has no start hook of its own, so the test calls Setup, as the menu would by
        // its registered name. The step after it gives the scroll a frame to show the result.
        holder().Setup();
        _world->Step();
    }

    // Looked up afresh at each call, because NewRun destroys the world and a reference kept across
    // it would dangle.
    ScrollPositionHolder& holder() const { return *Engine::FindFirstObjectOfType<ScrollPositionHolder>(); }
    Scrolling::ScrollContentView& view(int index) const { return *item(index).GetComponent<Scrolling::ScrollContentView>(); }
    int selected() const { return Engine::FindFirstObjectOfType<Scrolling::SelectedScrollContent>()->SelectedContentId(); }

    Engine::Testing::TempFolder _data;
    Engine::Testing::LogCapture _log;
};

TEST_F(ScrollPositionHolderTest, TheChosenItemIsStoredAndShownAgainAfterARestart) {
    StartMenu();
    EXPECT_EQ(selected(), 0) << "nothing stored";
    EXPECT_FLOAT_EQ(X(0), 0) << "item 0 at the centre";
    EXPECT_TRUE(view(0).IsCentral());

    // This changes the selection in the scene; the holder stores it when SaveFloatNumber is called
    // below.
    view(3).SelectScrollContentView();
    EXPECT_EQ(selected(), 3);
    holder().SaveFloatNumber();
    EXPECT_EQ(holder().SelectedId(), 3);

    // The new scene's SelectedScrollContent starts at 0 again, so the 3 expected below can come
    // from nowhere but the stored preferences.
    NewRun();
    StartMenu();
    EXPECT_EQ(selected(), 3);
    EXPECT_FLOAT_EQ(X(3), 0) << "item 3 at the centre at once";
    EXPECT_TRUE(view(3).IsCentral());
    EXPECT_FALSE(view(0).IsCentral());
    EXPECT_EQ(_log.failureCount(), 0) << _log.Dump();
}

TEST_F(ScrollPositionHolderTest, AStoredItemTheRowDoesNotHoldRestoresItemZero) {
    StartMenu();
    // The row holds ids 0 to 4: 99 lies past its end and -1 before its start, one for each half of
    // Setup's range check.
    for (int stored : {99, -1}) {
        SCOPED_TRACE(stored);
        // Written through the proxy under the holder's own key, since the menu itself offers no
        // way to select such an item.
        AutoPrefsProxy::Instance()->SavePrefData("menu.selected", stored);
        NewRun();
        StartMenu();
        EXPECT_EQ(selected(), 0);
        EXPECT_FLOAT_EQ(X(0), 0);
        EXPECT_TRUE(_log.Contains("[ScrollPositionHolder] The stored item"));
    }
}

}  // namespace
}  // namespace Curova::Menu
