/*
 * Checks what the tool buttons have in common, with the clear buttons and with a palette that has
 * no surface. The first test paints a line, locks part of it and taps each clear button to see
 * which pixels change. The second loads a bare palette from JSON, counts the warnings given at the
 * start and then taps every button to show that nothing moves and nothing more is logged.
 */
#include "paint/TintoraButton.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"
#include "paint/PaintTypes.h"
#include "paint/Tintora.h"
#include "paint/testing/PaletteScene.h"

namespace Tintora {
namespace {

using Engine::Color32;
using Testing::kClearColor;
using Testing::kPaletteRed;
using Testing::kWhite;
using Testing::PaletteScene;

TEST(TintoraButton, TheClearsLeaveTheNonPaintablePixelsAsTheyWere) {
    struct Case {
        const char* button;
        Color32 paintable;  // what a painted pixel that may be painted becomes
    };
    for (const Case& c : {Case{"Clear", kClearColor}, Case{"Restore", kWhite}}) {
        SCOPED_TRACE(c.button);
        PaletteScene palette;
        Testing::PaintScene& paint = palette.paint();
        palette.Tap("Pencil");
        palette.Tap("Red");
        paint.Stroke(Testing::PaintScene::Path({50, 150}, {350, 150}, 8));
        // Ten pixels of the stroke's middle row get alpha 0, which marks them as not paintable.
        // This has to follow the stroke, because a locked pixel would not have taken the red
        // paint.
        for (int x = 100; x < 110; ++x) palette.surface().SetAlpha(x, 150);  // painted, then locked

        palette.Tap(c.button);
        const Color32 locked = paint.PixelAt(105, 150);
        // Locking zeroed the alpha, so the colour is compared with alpha put back to 255; the next
        // check looks at the alpha itself.
        EXPECT_EQ(Color32(locked.r, locked.g, locked.b, 255), kPaletteRed) << "a locked pixel keeps its paint";
        EXPECT_EQ(locked.a, 0);
        EXPECT_EQ(paint.PixelAt(200, 150), c.paintable);
        // The stroke runs along y = 150, so (20, 20) was still bare paper when the button was
        // tapped.
        EXPECT_EQ(paint.PixelAt(20, 20), c.paintable) << "untouched paper too";
        EXPECT_EQ(paint.log().failureCount(), 0) << paint.log().Dump();
    }
}

TEST(TintoraButton, WithoutAPaintSurfaceEachButtonWarnsOnceAtItsStartAndTapsDoNothing) {
    // Created before the world, so that warnings given while objects load or start are counted as
    // well.
    Engine::Testing::LogCapture log;
    Engine::Testing::TestWorld world;
    // The JSON names its components by type, so the types must be registered before LoadObjects.
    // PaletteScene is not used here because it brings a paint surface along.
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    Engine::EventSystems::RegisterInputTypes(registry);
    Engine::RegisterRenderTypes(registry);
    RegisterPaintTypes(registry);
    // The colliders are 1.2 wide and stand 2 apart, which leaves a gap of 0.8, so each tap can hit
    // one button only.
    world.LoadObjects(R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
       "components": [{"type": "Engine.Camera", "orthographicSize": 5.4}]},
      {"name": "EventSystem", "components": [{"type": "Engine.EventSystems.EventSystem"}]},
      {"name": "Palette", "children": [
        {"name": "Pencil", "transform": {"position": [-3, 0]}, "components": [
          {"type": "Engine.Physics2D.BoxCollider2D", "_size": [1.2, 1.2]}, {"type": "Tintora.TintoraBrush"}]},
        {"name": "Red", "transform": {"position": [-1, 0]}, "components": [
          {"type": "Engine.SpriteRenderer", "color": "red"},
          {"type": "Engine.Physics2D.BoxCollider2D", "_size": [1.2, 1.2]}, {"type": "Tintora.TintoraColor"}]},
        {"name": "Clear", "transform": {"position": [1, 0]}, "components": [
          {"type": "Engine.Physics2D.BoxCollider2D", "_size": [1.2, 1.2]}, {"type": "Tintora.ClearByClolor"}]},
        {"name": "Restore", "transform": {"position": [3, 0]}, "components": [
          {"type": "Engine.Physics2D.BoxCollider2D", "_size": [1.2, 1.2]}, {"type": "Tintora.ClearByTexture"}]}
      ]}
    ]})");
    world.Step();
    for (const char* tag : {"[TintoraBrush]", "[TintoraColor]", "[ClearByClolor]", "[ClearByTexture]"}) {
        SCOPED_TRACE(tag);
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning, std::string(tag) + " No paint surface"), 1);
    }

    for (const char* name : {"Pencil", "Red", "Clear", "Restore"}) {
        SCOPED_TRACE(name);
        Engine::Transform& button = Engine::GameObject::Find(name)->transform();
        // Touches are given in screen points, so the button's world position is projected through
        // the main camera first.
        const Engine::Vector3 screen = Engine::Camera::main()->WorldToScreenPoint(button.position());
        // Press and release at the same point, each with a step of its own, make up the click.
        Engine::InputInjector::BeginTouch(1, {screen.x, screen.y});
        world.Step();
        Engine::InputInjector::EndTouch(1, {screen.x, screen.y});
        world.Step();
        EXPECT_EQ(button.rotation(), Engine::Quaternion::identity) << "not tilted";
        EXPECT_FLOAT_EQ(button.localPosition().y, 0) << "not lowered";
    }
    // Four buttons give four warnings, all from the start. A click finds the reference null and
    // returns without logging.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 4) << log.Dump();
    EXPECT_EQ(log.failureCount(), 0) << log.Dump();
}

}  // namespace
}  // namespace Tintora
