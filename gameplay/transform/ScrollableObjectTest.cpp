/*
 * Drives one drag by hand and checks the positions that the scroll and end events carry. No setter
 * is wired to the events: the test moves the picture itself between the calls, which tells
 * positions counted from the start of the drag apart from those read off the content.
 */
#include "gameplay/transform/ScrollableObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "gameplay/testing/SceneFixture.h"
#include "gameplay/transform/TransformTypes.h"

namespace CoreFramework::TransformModule::ScrollableObjects {
namespace {

using Strings = std::vector<std::string>;

class ScrollableObjectTest : public Gameplay::Testing::SceneFixture {
protected:
    ScrollableObjectTest() { RegisterTransformTypes(Engine::TypeRegistry::Instance()); }
};

// Only the horizontal axis scrolls, so the pointer's y of 20 and 40 must not show in the events.
TEST_F(ScrollableObjectTest, AScrollMovesTheContentAgainstThePointerOnTheScrolledAxes) {
    _content.Write("scroll.asset.json",
                   R"({"$type": "CoreFramework.TransformModule.ScrollableObjects.Datas.ScrollableData",
        "_isHorizontal": true, "_dragMultiplier": 0.01})");
    const auto roots = Load(R"({"objects": [)" + RecorderObject("scroll") + "," + RecorderObject("end") + R"(,
        {"id": "picture", "name": "Picture", "components": [
          {"type": "CoreFramework.TransformModule.ScrollableObjects.ScrollableObject", "_selfTransform": "#picture",
           "_scrollableData": "scroll.asset.json", "_onScroll": )" +
                            NoteCall("scroll") + R"(, "_onEndScroll": )" + NoteCall("end") + "}]}]}");
    Engine::GameObject* picture = roots.back();
    auto* scrollable = picture->GetComponent<ScrollableObject>();
    scrollable->BeginScroll({100, 0});
    picture->transform().SetPosition({0, 0.25f, 0});  // y as a setter left it
    // x is 0 - (150 - 100) * 0.01 = -0.5; y is the content's current 0.25, although the drag began
    // with it at 0.
    scrollable->Scroll({150, 20});
    picture->transform().SetPosition({-0.5f, 0.25f, 0});
    // The content now stands at -0.5, yet x is 0 - (200 - 100) * 0.01 = -1, since the start of the
    // drag still counts.
    scrollable->Scroll({200, 40});
    scrollable->EndScroll({0, 0});
    EXPECT_EQ(Notes(), (Strings{"scroll (-0.5, 0.25)", "scroll (-1, 0.25)", "end (-0.5, 0.25)"}))
        << "the scroll counts from where the content began; the end reports where it is";
}

}  // namespace
}  // namespace CoreFramework::TransformModule::ScrollableObjects
