/*
 * Loads a set of palette buttons from inline JSON into a paint scene and taps them through the
 * real input path. The paint scene supplies the world, camera and surface; the JSON adds the event
 * system, the colliders and the button components. A tap looks a button up by name, projects its
 * world position through the main camera and injects a touch there, stepping the world after the
 * landing and after the lift.
 */
#include "paint/testing/PaletteScene.h"

#include <cassert>

#include "engine/camera/Camera.h"
#include "engine/data/TypeRegistry.h"
#include "engine/core/Transform.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"

namespace Tintora::Testing {

namespace {

// _DrawMode by name, and by number for Rainbow (9).
constexpr const char* kPalette = R"({"objects": [
  {"name": "EventSystem", "components": [{"type": "Engine.EventSystems.EventSystem"}]},
  {"id": "brushes", "name": "Brushes", "transform": {"position": [0, 4]}, "children": [
    {"name": "Pencil", "transform": {"position": [-6.75, 0]}, "components": [
      {"type": "Engine.Physics2D.BoxCollider2D", "_size": [1.2, 1.2]},
      {"type": "Tintora.TintoraBrush", "_DrawMode": "Pencil"}]},
    {"name": "Brush", "transform": {"position": [-5.25, 0]}, "components": [
      {"type": "Engine.Physics2D.BoxCollider2D", "_size": [1.2, 1.2]},
      {"type": "Tintora.TintoraBrush", "_DrawMode": "Brush", "_Brush": "sprites/paint/brush_soft.png"}]},
    {"name": "Spray", "transform": {"position": [-3.75, 0]}, "components": [
      {"type": "Engine.Physics2D.BoxCollider2D", "_size": [1.2, 1.2]},
      {"type": "Tintora.TintoraBrush", "_DrawMode": "Spray", "_Brush": "sprites/paint/brush_spray.png"}]},
    {"name": "Scatter", "transform": {"position": [-2.25, 0]}, "components": [
      {"type": "Engine.Physics2D.BoxCollider2D", "_size": [1.2, 1.2]},
      {"type": "Tintora.TintoraBrush", "_DrawMode": "Scatter", "_Brush": "sprites/paint/brush_star.png"}]},
    {"name": "ScatterPro", "transform": {"position": [-0.75, 0]}, "components": [
      {"type": "Engine.Physics2D.BoxCollider2D", "_size": [1.2, 1.2]},
      {"type": "Tintora.TintoraBrush", "_DrawMode": "ScatterPro", "_Brush": "sprites/paint/brush_heart.png"}]},
    {"name": "Rail", "transform": {"position": [0.75, 0]}, "components": [
      {"type": "Engine.Physics2D.BoxCollider2D", "_size": [1.2, 1.2]},
      {"type": "Tintora.TintoraBrush", "_DrawMode": "Rail", "_Brush": "sprites/paint/pattern_rail.png"}]},
    {"name": "Sand", "transform": {"position": [2.25, 0]}, "components": [
      {"type": "Engine.Physics2D.BoxCollider2D", "_size": [1.2, 1.2]},
      {"type": "Tintora.TintoraBrush", "_DrawMode": "Sand", "_Brush": "sprites/paint/pattern_sand.png"}]},
    {"name": "Pattern", "transform": {"position": [3.75, 0]}, "components": [
      {"type": "Engine.Physics2D.BoxCollider2D", "_size": [1.2, 1.2]},
      {"type": "Tintora.TintoraBrush", "_DrawMode": "Pattern", "_Brush": "sprites/paint/pattern_rainbow.png"}]},
    {"name": "Paster", "transform": {"position": [5.25, 0]}, "components": [
      {"type": "Engine.Physics2D.BoxCollider2D", "_size": [1.2, 1.2]},
      {"type": "Tintora.TintoraBrush", "_DrawMode": "Paster", "_Brush": "sprites/props/sticker_star.png"}]},
    {"name": "Rainbow", "transform": {"position": [6.75, 0]}, "components": [
      {"type": "Engine.Physics2D.BoxCollider2D", "_size": [1.2, 1.2]},
      {"type": "Tintora.TintoraBrush", "_DrawMode": 9, "_Brush": "sprites/paint/brush_soft.png"}]}
  ]},
  {"id": "colors", "name": "Colors", "transform": {"position": [0, -4]}, "children": [
    {"name": "Red", "transform": {"position": [-2, 0]}, "components": [
      {"type": "Engine.SpriteRenderer", "color": "#E62828"},
      {"type": "Engine.Physics2D.BoxCollider2D", "_size": [1.2, 1.2]},
      {"type": "Tintora.TintoraColor"}]},
    {"name": "Blue", "transform": {"position": [0, 0]}, "components": [
      {"type": "Engine.SpriteRenderer", "color": "#285AE6"},
      {"type": "Engine.Physics2D.BoxCollider2D", "_size": [1.2, 1.2]},
      {"type": "Tintora.TintoraColor"}]},
    {"name": "Red Too", "transform": {"position": [2, 0]}, "components": [
      {"type": "Engine.SpriteRenderer", "color": "#E62828"},
      {"type": "Engine.Physics2D.BoxCollider2D", "_size": [1.2, 1.2]},
      {"type": "Tintora.TintoraColor"}]}
  ]},
  {"name": "Clear", "transform": {"position": [-8, 0]}, "components": [
    {"type": "Engine.Physics2D.BoxCollider2D", "_size": [1.2, 1.2]},
    {"type": "Tintora.ClearByClolor", "_ClearColor": [255, 240, 200, 255]}]},
  {"name": "Restore", "transform": {"position": [8, 0]}, "components": [
    {"type": "Engine.Physics2D.BoxCollider2D", "_size": [1.2, 1.2]},
    {"type": "Tintora.ClearByTexture"}]}
]})";

}  // namespace

// _paint is built before the body runs, so the paint types, the main camera and the surface exist
// by the time the palette is loaded. The default picture covers 4 x 3 world units around the
// origin, well inside the ring of buttons. On a 1080 pixel high screen, one wider than 1480 pixels
// would reach under Clear and Restore, and one taller than 680 under the brush and colour rows.
PaletteScene::PaletteScene(int width, int height) : _paint(width, height) {
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    // The palette names its components by type string, so the event system, collider and sprite
    // renderer types are registered before LoadObjects has to resolve them.
    Engine::EventSystems::RegisterInputTypes(registry);
    Engine::Physics2D::RegisterPhysicsTypes(registry);
    Engine::RegisterRenderTypes(registry);
    // Child positions are relative to their group: Pencil at (-6.75, 0) under Brushes at (0, 4)
    // stands at (-6.75, 4) in the world. Brushes are 1.5 units apart and 1.2 wide, which leaves a
    // gap of 0.3 units, or 30 screen pixels, between neighbours.
    _paint.world().LoadObjects(kPalette, "palette.json");
    _paint.world().Step();  // the buttons start and find the surface
}

Engine::GameObject& PaletteScene::Button(const std::string& name) const {
    // The lookup covers more than buttons: the groups "Brushes" and "Colors" and the paint scene's
    // own "Paint" object have names too, so a new object should not reuse a button's name.
    Engine::GameObject* found = Engine::GameObject::Find(name);
    // The name must exist; the assert reports a missing one in builds that leave NDEBUG undefined.
    assert(found != nullptr && "PaletteScene::Button: no button of that name");
    return *found;
}

void PaletteScene::Tap(const std::string& name) {
    // Projecting at the time of the tap follows a button that a test has moved, and needs a camera
    // fitted to the current screen. On 1920 x 1080, Pencil at (-6.75, 4) gives the screen point
    // (285, 940).
    const Engine::Vector3 screen = Engine::Camera::main()->WorldToScreenPoint(Button(name).transform().position());
    // Finger 7 differs from the strokes' default finger 1, so a tap is not taken for the same
    // touch as a default stroke.
    Engine::InputInjector::BeginTouch(7, {screen.x, screen.y});
    // This step gives the landing a frame of its own; without it the touch would begin and end
    // between two frames.
    _paint.world().Step();
    Engine::InputInjector::EndTouch(7, {screen.x, screen.y});
    // Lets the lift be processed before Tap returns, so a test can look at the button's effect
    // straight away.
    _paint.world().Step();
}

}  // namespace Tintora::Testing
