/*
 * Runs the rectangle band and the camera focus in a loaded scene and checks what reaches the
 * render backend and the camera. The fixture registers the types, installs a recording backend,
 * loads a JSON scene and steps once, so each test begins with a band that has already been drawn.
 * Tests then call components directly, step the world and compare drawn pixel positions, colours,
 * camera values or recorded notes. World units turn into pixels as 960 + 108x and 540 + 108y,
 * which is where the expected numbers come from.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/testing/LogCapture.h"
#include "game/common/channels/ChannelsTypes.h"
#include "game/common/motion/CameraFocuser.h"
#include "game/common/motion/FocusTarget.h"
#include "game/common/motion/MotionTypes.h"
#include "game/common/motion/RectangleColorSetter.h"
#include "game/common/motion/RectangleRenderer.h"
#include "game/common/motion/RectangleRendererAlphaChannelProxy.h"
#include "game/common/motion/RectangleRendererColorProxy.h"
#include "game/common/motion/RectangleRendererTransformsSetter.h"
#include "gameplay/testing/SceneFixture.h"

namespace Curova::Common {
namespace {

using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;
namespace Band = RectangleRenderer;

// A red band between four corners, a spare corner, and the camera rig that focuses; the camera (size
// 5, 108 pixels a unit, the origin at pixel (960, 540)) rests at (0, 0, -10).
class RectangleAndFocusTest : public Gameplay::Testing::SceneFixture {
protected:
    // The order matters: types are registered before Load because the scene names them, and the
    // backend is set before the first step so that this frame is captured. The step at the end
    // lets the components start, without which the band would have no mesh or material yet.
    RectangleAndFocusTest() {
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
        Engine::RegisterRenderTypes(registry);
        Channels::RegisterChannelsTypes(registry);
        RegisterMotionTypes(registry);
        Engine::RenderSystem::Current().SetBackend(&_backend);
        // Spliced into the raw JSON below by closing and reopening the raw string, which keeps the
        // long type names readable.
        const std::string r = "Curova.Common.RectangleRenderer.";
        Load(R"({"objects": [)" + PointerSceneObjects() + "," + RecorderObject("focus") + R"(,
            {"id": "c1", "name": "C1", "transform": {"position": [-1, -1]}},
            {"id": "c2", "name": "C2", "transform": {"position": [1, -1]}},
            {"id": "c3", "name": "C3", "transform": {"position": [-1, 1]}},
            {"id": "c4", "name": "C4", "transform": {"position": [1, 1]}},
            {"id": "spare", "name": "Spare", "transform": {"position": [3, 3]}},
            {"id": "band", "name": "Band", "components": [
              {"type": "Engine.MeshFilter"}, {"type": "Engine.MeshRenderer"},
              {"type": ")" + r + R"(RectangleRenderer", "_meshRenderer": "#band/Engine.MeshRenderer", "_meshFilter": "#band/Engine.MeshFilter",
               "_color": [1, 0, 0, 1], "_transformPoint1": "#c1", "_transformPoint2": "#c2", "_transformPoint3": "#c3", "_transformPoint4": "#c4"},
              {"type": ")" + r + R"(RectangleRendererAlphaChannelProxy", "_rectangleRenderer": "#band"},
              {"type": ")" + r + R"(RectangleRendererColorProxy", "_rectangleRenderer": "#band"},
              {"type": ")" + r + R"(RectangleColorSetter", "_proxy": "#band", "_color": [0, 0, 1, 1]},
              {"type": ")" + r + R"(RectangleRendererTransformsSetter", "_rectangleRenderer": "#band",
               "_setTransform2": true, "_transformPoint2": "#spare", "_transformPoint3": "#spare"}]},
            {"id": "rest", "name": "Rest", "transform": {"position": [0, 0]}},
            {"id": "wound", "name": "Wound", "transform": {"position": [2, 1]}, "components": [
              {"type": "Curova.CameraFocus.FocusTarget", "_focusTransfrom": "#wound", "_focusSize": 3}]},
            {"name": "Rig", "components": [{"type": "Curova.CameraFocus.CameraFocuser", "_defaultTransform": "#rest",
              "_defaultSize": 5, "_duration": 1, "_onFocusCompleted": [{"target": "#focus/Tests.Framework.Recorder", "method": "Note", "arg": "done"}]}]}
        ]})");
        _world.Step();
    }
    // The backend is a member and dies after this body runs, so the render system has to let go of
    // the pointer first.
    ~RectangleAndFocusTest() override { Engine::RenderSystem::Current().SetBackend(nullptr); }

    // Dereferences both lookups unchecked, so the scene must hold an object of that name carrying
    // a T.
    template <class T>
    static T& On(const char* name) {
        return *GameObject::Find(name)->GetComponent<T>();
    }
    // The screen positions the band was drawn with in the last frame.
    std::vector<Vector2> DrawnCorners() const {
        // Sources and pieces are parallel lists: the name at index i tells which object drew piece
        // i. Pieces from other objects in the scene are skipped, and a band that was not drawn
        // gives an empty list.
        std::vector<Vector2> corners;
        const auto sources = _backend.LastFrameSources();
        const auto pieces = _backend.LastFramePieces();
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (sources[i] != "Band") continue;
            for (const auto& vertex : pieces[i].vertices) corners.push_back(vertex.position);
        }
        return corners;
    }
    // Compares within a hundredth of a pixel, since the positions come out of floating-point
    // projection, and ignores the order of the corners.
    static bool Has(const std::vector<Vector2>& points, Vector2 point) {
        return std::any_of(points.begin(), points.end(), [point](Vector2 p) { return Vector2::Distance(p, point) < 0.01f; });
    }
    static Engine::Camera& Camera() { return *Engine::Camera::main(); }

    Engine::NullRenderBackend _backend;
    Engine::Testing::LogCapture _log;
};

// C4 starts at (1, 1), which is pixel (1068, 648). Moved to (2, 2) it must be drawn at (1176, 756)
// after a single step, which holds because the renderer reads its corners in LateUpdate.
TEST_F(RectangleAndFocusTest, TheBandFollowsItsCornersInTheSameFrame) {
    // Fatal on purpose: without four drawn vertices the position checks below would say nothing
    // useful, and the log dump shows what went wrong while loading.
    ASSERT_EQ(DrawnCorners().size(), 4u) << _log.Dump();
    EXPECT_TRUE(Has(DrawnCorners(), {960 + 108, 540 + 108}));
    GameObject::Find("C4")->transform().SetPosition({2, 2, 0});
    _world.Step();
    EXPECT_TRUE(Has(DrawnCorners(), {960 + 216, 540 + 216})) << "drawn where the corner is now";

    // The setter has the spare at (3, 3) for corners 2 and 3 but a flag for corner 2 alone. Corner
    // 2 therefore lands on (1284, 864), while corner 3 remains at (-1, 1), pixel (852, 648).
    On<Band::RectangleRendererTransformsSetter>("Band").SetTransforms();
    _world.Step();
    EXPECT_TRUE(Has(DrawnCorners(), {960 + 324, 540 + 324})) << "corner 2 now follows the spare";
    EXPECT_TRUE(Has(DrawnCorners(), {960 - 108, 540 + 108})) << "corner 3 has no flag and stays";
}

// No step is needed between the calls, because the colour is stored in the renderer at once and
// the getters read it from there. Alpha 0 turns (1, 0, 0, 1) into (1, 0, 0, 0); the colour setter
// then replaces all four channels, so alpha returns to 1.
TEST_F(RectangleAndFocusTest, TheProxiesChangeTheBandsColourAndAlphaKeepsTheRest) {
    auto& alpha = On<Band::RectangleRendererAlphaChannelProxy>("Band");
    alpha.SetAlpha(0);
    EXPECT_EQ(On<Band::RectangleRenderer>("Band").MeshColor(), Engine::Color(1, 0, 0, 0));
    EXPECT_EQ(alpha.GetAlpha(), 0);
    On<Band::RectangleColorSetter>("Band").SetColor();
    EXPECT_EQ(On<Band::RectangleRendererColorProxy>("Band").GetColor(), Engine::Color(0, 0, 1, 1));
}

// The focus lasts 1 second. At 0.5 the size must already be below 5, and at 1.1 the camera must
// have arrived at (2, 1) with size 3. Its z stays at -10 throughout, although the target lies at z
// 0.
TEST_F(RectangleAndFocusTest, AFocusZoomsOnTheSpotWithoutChangingTheDepth) {
    On<CameraFocus::FocusTarget>("Wound").FocusOnTarget();
    _world.StepSeconds(0.5f);
    EXPECT_LT(Camera().orthographicSize(), 5);
    EXPECT_EQ(Camera().transform().position().z, -10);
    _world.StepSeconds(0.6f);
    EXPECT_EQ(Camera().transform().position(), Vector3(2, 1, -10));
    EXPECT_FLOAT_EQ(Camera().orthographicSize(), 3);
    EXPECT_EQ(Notes(), (std::vector<std::string>{"focus done"}));

    // Checked without a step, so the reset has to take effect immediately and not as another timed
    // move.
    On<CameraFocus::CameraFocuser>("Rig").ResetToDefault();
    EXPECT_EQ(Camera().transform().position(), Vector3(0, 0, -10));
    EXPECT_FLOAT_EQ(Camera().orthographicSize(), 5);
}

// The second focus is started and ended with no frame in between. The first has run 0.3 seconds by
// then and gets 1 more, which takes it past its 1 second duration, so the camera ends at (2, 1)
// and not at (-2, -1), with one completion note.
TEST_F(RectangleAndFocusTest, EndFocusStopsOnlyTheLatestFocus) {
    auto& focuser = On<CameraFocus::CameraFocuser>("Rig");
    focuser.Focus(Vector2(2, 1), 3);
    _world.StepSeconds(0.3f);
    focuser.Focus(Vector2(-2, -1), 4);
    focuser.EndFocus();
    _world.StepSeconds(1);
    EXPECT_EQ(Notes(), (std::vector<std::string>{"focus done"})) << "the first keeps running and completes";
    EXPECT_EQ(Camera().transform().position(), Vector3(2, 1, -10));
}

}  // namespace
}  // namespace Curova::Common
