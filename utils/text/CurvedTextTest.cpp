/*
 * Checks the bent mesh by comparing vertex positions before and after curving starts. The fixture
 * loads a canvas with one label that carries both the text and the curve component; each test sets
 * a text, reads the rebuilt geometry through Positions and compares it with the flat layout. The
 * flat positions have to be read before StartCurveCoroutine, since from then on each new text is
 * bent as well.
 */
#include "utils/text/CurvedText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/DrawCommand.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITypes.h"
#include "utils/text/TextFixTypes.h"

namespace Utils::TextFix {
namespace {

// A label 200 wide at size 20 in the fixed-width test font (characters 12 apart), with the
// default arch.
class CurvedTextTest : public ::testing::Test {
protected:
    CurvedTextTest() {
        Engine::UI::RegisterUITypes(Engine::TypeRegistry::Instance());
        RegisterTextFixTypes(Engine::TypeRegistry::Instance());
        _world.LoadObjects(
            R"({"objects": [{"name": "Canvas", "rect": {}, "components": [{"type": "Engine.UI.Canvas"}],
            "children": [{"id": "label", "name": "Label", "rect": {"sizeDelta": [200, 100]}, "components": [
                {"type": "Engine.UI.Text", "fontSize": 20},
                {"type": "Utils.TextFix.CurvedText", "_textComponent": "#label"}]}]}]})");
        _label = Engine::GameObject::Find("Label")->GetComponent<Engine::UI::Text>();
        _curve = _label->GetComponent<CurvedText>();
    }

    // A copy, so that positions taken earlier survive the next rebuild of the label's geometry.
    std::vector<Engine::Vector3> Positions() {
        std::vector<Engine::Vector3> positions;
        for (const auto& vertex : _label->geometry().vertices) positions.push_back(vertex.position);
        return positions;
    }

    Engine::Testing::TestWorld _world;
    Engine::UI::Text* _label = nullptr;
    CurvedText* _curve = nullptr;
};

TEST_F(CurvedTextTest, TheMiddleCharacterRisesMostAndTheOthersTurnAlongTheArch) {
    _label->SetText("abc");
    const auto flat = Positions();
    _curve->StartCurveCoroutine();
    const auto curved = Positions();
    // Four vertices a character: 0-3 belong to "a", 4-7 to "b" and 8-11 to "c".
    ASSERT_EQ(curved.size(), 12u);
    for (int k = 4; k < 8; ++k) {
        EXPECT_NEAR(curved[k].x, flat[k].x, 1e-3f);
        EXPECT_NEAR(curved[k].y, flat[k].y + 3, 1e-3f) << "curve(0.5) x 1 x 3 characters";
    }
    EXPECT_LT(curved[0].y - flat[0].y, 3) << "the first character rises less";
    // Vertices 0 and 1 are the two ends of the character's bottom edge, so their difference in
    // height shows which way it turns.
    EXPECT_GT(curved[1].y, curved[0].y) << "and leans up towards the middle";
    EXPECT_GT(curved[8].y, curved[9].y) << "the last leans down";
    _label->SetText("abcd");
    EXPECT_NE(Positions()[0].y, flat[0].y) << "a new text is curved too";
    _curve->StopCurveCoroutine();
    _label->SetText("abc");
    const auto again = Positions();
    for (std::size_t k = 0; k < flat.size(); ++k) EXPECT_EQ(again[k], flat[k]) << k;
}

TEST_F(CurvedTextTest, ATextWithoutWidthStaysFlatAndFinite) {
    _label->SetText("x");
    const float flatBottom = Positions()[0].y;
    struct Case {
        const char* text;
    } cases[] = {{""}, {"   "}, {"\n"}};
    // Started once, before the loop: curving has to last through the texts without width up to the
    // final "x".
    _curve->StartCurveCoroutine();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        _label->SetText(c.text);
        for (const Engine::Vector3& position : Positions()) {
            EXPECT_FALSE(std::isnan(position.x) || std::isnan(position.y));
        }
    }
    _label->SetText("x");
    // A single character sits at the middle of the curve: 1 x 1 x 1 character = 1.
    EXPECT_NEAR(Positions()[0].y, flatBottom + 1, 1e-3f) << "an empty text is curved once it has characters";
}

}  // namespace
}  // namespace Utils::TextFix
