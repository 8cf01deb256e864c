/*
 * Runs the sorting changer on a sprite, a sorting group and a canvas, each reached through its own
 * proxy. The fixture installs known sorting layers, loads the scene and keeps pointers to the
 * engine components, so changes go in through the changer and are read back from the engine. The
 * three start with different orders and layers, which tells a relative change, an absolute one and
 * a reset apart. A second changer without renderers must leave them all as they were.
 */
#include "gameplay/rendering/RendererSortingChanger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "gameplay/rendering/RenderingTypes.h"
#include "gameplay/testing/SceneFixture.h"

namespace CoreFramework::RenderingModule::Layers {
namespace {

// A sprite (order 1 on "Back"), a sorting group (order 3 on "Front") and a canvas (order -2 on
// "Default"), each behind its sorting proxy, and a changer over the three whose data names
// "Front" (id 2) and order 7.
class RendererSortingChangerTest : public Gameplay::Testing::SceneFixture {
protected:
    // The layer names are static state shared beyond this fixture, so they are saved before the
    // body replaces them.
    RendererSortingChangerTest() : _layersBefore(Engine::SortingLayer::layerNames()) {
        RegisterRenderingTypes(Engine::TypeRegistry::Instance());
        // The place in this list is the id the tests use: "Default" 0, "Back" 1, "Front" 2. It is
        // set before the scene is loaded, because the components there name their layers.
        Engine::SortingLayer::SetLayers({"Default", "Back", "Front"});
        _content.Write("front.asset.json",
                       R"({"$type": "CoreFramework.RenderingModule.Layers.Datas.SortingLayerData",
            "_sortingLayerID": 2, "_sortingOrder": 7})");
        const std::string ns = "CoreFramework.RenderingModule.Layers.";
        // The canvas names no layer, which leaves it on id 0. The last object holds two changers,
        // the first with data and renderers, the second with neither.
        const auto roots = Load(R"({"objects": [
            {"id": "sprite", "name": "Sprite", "components": [
              {"type": "Engine.SpriteRenderer", "sortingLayer": "Back", "sortingOrder": 1},
              {"type": ")" + ns +
                                R"(SpriteRendererSortingSetterProxy", "_renderer": "#sprite"}]},
            {"id": "group", "name": "Group", "components": [
              {"type": "Engine.SortingGroup", "sortingLayer": "Front", "sortingOrder": 3},
              {"type": ")" + ns +
                                R"(SortingGroupSetterProxy", "_sortingGroup": "#group"}]},
            {"id": "canvas", "name": "Canvas", "rect": {}, "components": [
              {"type": "Engine.UI.Canvas", "sortingOrder": -2},
              {"type": ")" + ns +
                                R"(CanvasRendererSortingSetterProxy", "_canvas": "#canvas"}]},
            {"name": "Changer", "components": [
              {"type": ")" + ns +
                                R"(RendererSortingChanger", "_sortingData": "front.asset.json",
               "_renderers": ["#sprite", "#group", "#canvas"]},
              {"type": ")" + ns +
                                R"(RendererSortingChanger"}]}]})");
        _sprite = roots[0]->GetComponent<Engine::SpriteRenderer>();
        _group = roots[1]->GetComponent<Engine::SortingGroup>();
        _canvas = roots[2]->GetComponent<Engine::UI::Canvas>();
        // Counts on the components coming in the order of the scene text, the configured changer
        // first.
        const auto changers = roots[3]->GetComponents<RendererSortingChanger>();
        _changer = changers[0];
        _empty = changers[1];
    }
    // Puts the saved names back, so that later tests do not see this fixture's layers.
    ~RendererSortingChangerTest() override { Engine::SortingLayer::SetLayers(_layersBefore); }

    // Sprite, group, canvas: the expected lists in the tests follow this order.
    std::vector<int> Orders() const {
        return {_sprite->sortingOrder(), _group->sortingOrder(), _canvas->sortingOrder()};
    }
    std::vector<int> Layers() const {
        return {_sprite->sortingLayerID(), _group->sortingLayerID(), _canvas->sortingLayerID()};
    }

    std::vector<std::string> _layersBefore;
    Engine::SpriteRenderer* _sprite = nullptr;
    Engine::SortingGroup* _group = nullptr;
    Engine::UI::Canvas* _canvas = nullptr;
    RendererSortingChanger* _changer = nullptr;
    RendererSortingChanger* _empty = nullptr;
};

TEST_F(RendererSortingChangerTest, AppendingIsRelativeAndResetReturnsToTheRecordedState) {
    _changer->AppendOrder(5);
    EXPECT_EQ(Orders(), (std::vector<int>{6, 8, 3}));
    _changer->AppendOrder();
    // The data's 7 is added to what the first call left: 6 + 7 = 13, 8 + 7 = 15, 3 + 7 = 10.
    EXPECT_EQ(Orders(), (std::vector<int>{13, 15, 10}));
    _changer->SetLayerID(1);
    EXPECT_EQ(Layers(), (std::vector<int>{1, 1, 1}));

    // One call has to undo all three changes above, as it goes back to the values from Awake and
    // not to the state before the last change.
    _changer->ResetToDefault();
    EXPECT_EQ(Orders(), (std::vector<int>{1, 3, -2}));
    // The layers had all become 1, so each renderer must get its own recorded one back.
    EXPECT_EQ(Layers(), (std::vector<int>{1, 2, 0}));
}

TEST_F(RendererSortingChangerTest, TheFormsWithoutArgumentTakeTheData) {
    _changer->SetOrder();
    _changer->SetLayer();
    // The value replaces the old orders; adding 7 to them would give 8, 10 and 5.
    EXPECT_EQ(Orders(), (std::vector<int>{7, 7, 7}));
    EXPECT_EQ(Layers(), (std::vector<int>{2, 2, 2}));
    _changer->SetOrder(-1);
    EXPECT_EQ(Orders(), (std::vector<int>{-1, -1, -1}));
}

TEST_F(RendererSortingChangerTest, AChangerWithoutRenderersDoesNothing) {
    // None of the three has order 4, so a call that reached one of them would show. With an empty
    // list the loops run zero times, and the reset has nothing recorded to write.
    _empty->SetOrder(4);
    _empty->AppendOrder(4);
    _empty->SetLayerID(2);
    _empty->ResetToDefault();
    EXPECT_EQ(Orders(), (std::vector<int>{1, 3, -2}));
    EXPECT_EQ(Layers(), (std::vector<int>{1, 2, 0}));
}

}  // namespace
}  // namespace CoreFramework::RenderingModule::Layers
