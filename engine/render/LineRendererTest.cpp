/*
 * Draws one line into a recording backend and compares its vertices with pixel positions worked
 * out by hand, with y growing upwards. The tests set up the fixture's line, then step the world
 * once for each drawing they look at.
 */
#include "engine/render/LineRenderer.h"

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestWorld.h"

namespace Engine {
namespace {

// One world unit is 100 pixels; the origin is the centre of a 400x400 screen.
class LineRendererTest : public ::testing::Test {
protected:
    // The size of 2 is half the visible height, so 4 units span 400 pixels.
    LineRendererTest() {
        Screen::SetSize(400, 400);
        RenderSystem::Current().SetBackend(&backend);
        auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->transform().SetPosition({0, 0, -10});
        camera->SetOrthographicSize(2);
        line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    }
    ~LineRendererTest() override { Screen::SetSize(1920, 1080); }

    // Returns an empty command when nothing was drawn, so the vertex counts fail instead of an
    // invalid reference being read. Stepping again replaces the frame it refers to.
    const DrawCommand& Drawn() {
        world.Step();
        static const DrawCommand kNone;
        return backend.lastFrame().draws.empty() ? kNone : backend.lastFrame().draws.front();
    }

    Testing::TestWorld world;
    NullRenderBackend backend;
    LineRenderer* line = nullptr;
};

// The start width of 0.2 is 20 pixels, 10 on either side of y 200, giving 190 and 210. The end
// width of 0.4 gives 180 and 220.
TEST_F(LineRendererTest, ABandOfTheWidthAlongThePointsColouredFromStartToEnd) {
    line->SetPositions({{0, 0, 0}, {1, 0, 0}});
    line->SetStartWidth(0.2f);
    line->SetEndWidth(0.4f);
    line->SetStartColor(Color::red);
    line->SetEndColor(Color::blue);
    const DrawCommand& draw = Drawn();
    ASSERT_EQ(draw.vertices.size(), 4u);
    EXPECT_EQ(draw.indices.size(), 6u);
    EXPECT_EQ(draw.vertices[0].position, Vector2(200, 190));
    EXPECT_EQ(draw.vertices[1].position, Vector2(200, 210));
    EXPECT_EQ(draw.vertices[2].position, Vector2(300, 180));
    EXPECT_EQ(draw.vertices[3].position, Vector2(300, 220));
    EXPECT_EQ(draw.vertices[0].color, Color32(255, 0, 0, 255));
    EXPECT_EQ(draw.vertices[3].color, Color32(0, 0, 255, 255));
}

TEST_F(LineRendererTest, CornersAreMitredAndLoopsClose) {
    line->SetPositions({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    line->SetWidth(0.2f);
    const DrawCommand& open = Drawn();
    ASSERT_EQ(open.vertices.size(), 6u);
    // The outer and inner corner of the right angle lie on its diagonal, 0.1 off each side.
    EXPECT_NEAR(open.vertices[2].position.x, 310, 1e-3f);
    // The corner point is at (300, 200). Its offset of 0.141 units along the diagonal is 10 pixels
    // on each axis, giving (310, 190) and (290, 210).
    EXPECT_NEAR(open.vertices[2].position.y, 190, 1e-3f);
    EXPECT_NEAR(open.vertices[3].position.x, 290, 1e-3f);
    EXPECT_NEAR(open.vertices[3].position.y, 210, 1e-3f);

    line->SetLoop(true);
    const DrawCommand& closed = Drawn();
    // Three points and the repeated first make 4 * 2 = 8 vertices, and three segments of 6 indices
    // make 18.
    EXPECT_EQ(closed.vertices.size(), 8u) << "the first point again at the end";
    EXPECT_EQ(closed.indices.size(), 18u);
}

TEST_F(LineRendererTest, LocalPointsFollowTheObject) {
    line->SetPositions({{0, 0, 0}, {1, 0, 0}});
    line->SetUseWorldSpace(false);
    line->transform().SetPosition({-1, 1, 0});
    const DrawCommand& draw = Drawn();
    ASSERT_EQ(draw.vertices.size(), 4u);
    // The object's position puts the first point at (100, 300), and half of the default width of
    // 0.1 is 5 pixels below it.
    EXPECT_EQ(draw.vertices[0].position, Vector2(100, 295));
    // The local middle (0.5, 0) moved by (-1, 1).
    EXPECT_EQ(line->bounds().center, Vector3(-0.5f, 1, 0));
}

}  // namespace
}  // namespace Engine
