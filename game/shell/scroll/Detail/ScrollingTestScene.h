#pragma once

// Test support for the game's scroll tests (header only, not part of the library's code).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/TweenTypes.h"
#include "game/shell/scroll/BaseScroll.h"
#include "game/shell/scroll/IContentView.h"
#include "game/shell/scroll/ScrollBehaviour.h"
#include "game/shell/scroll/ScrollingTypes.h"

namespace Curova::Scrolling::Detail {

// An item view that writes what its scroll tells it to one log shared by all views, as
// "<id>:<what>" in call order.
class LoggingView : public Engine::Behaviour, public Interfaces::IContentView {
public:
    inline static std::vector<std::string> log;

    void SetIdOfObject(int newId) override {
        id = newId;
        Note("id");
    }
    void OnStartScroll() override { Note("start"); }
    void OnEndScroll() override { Note("end"); }
    void OnCenterPosition() override { Note("centre"); }
    void NotOnCenterPosition() override { Note("not"); }
    void SubscribeToTap(Interfaces::ScrollToTargetCallback) override {}
    Engine::Transform& GetTransform() override { return transform(); }

    int id = -1;

private:
    void Note(const char* what) const { log.push_back(std::to_string(id) + ":" + what); }
};

// A world with a main camera of orthographic size 5 at the origin over a 1920x1080 screen (108
// pixels per world unit, world (0, 0) at pixel (960, 540)), an event system without a drag
// threshold, and one scroll of `SCROLL_TYPE`: object "Scroll" with the configuration and the
// scroll component, child "Input" (a 60x20 collider behind the row with the ScrollInput) and child
// "Root" holding the items "Item0", "Item1", ... Extra components of the scroll object and of
// every item come as JSON.
class ScrollingTestScene : public ::testing::Test {
protected:
    ScrollingTestScene() {
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
        Engine::RegisterCameraTypes(registry);
        Engine::EventSystems::RegisterInputTypes(registry);
        Engine::Physics2D::RegisterPhysicsTypes(registry);
        Engine::Tween::RegisterTweenTypes(registry);
        RegisterScrollingTypes(registry);
        registry.Register<LoggingView>("Test.LoggingView", [](Engine::TypeBuilder<LoggingView>& t) {
            t.Base<Interfaces::IContentView>();
        });
        LoggingView::log.clear();
    }

    struct SceneParts {
        std::string scrollType = "Curova.Scrolling.Scroll";
        std::string scrollFields;     // more fields of the scroll component
        std::string scrollComponents; // more components of the scroll object, each with a comma before
        // The components of every item ("{i}" stands for the item's number).
        std::string itemComponents = R"({"type": "Test.LoggingView"})";
        std::vector<float> itemX;     // the items' x in the scene (all 0 when empty)
        std::string extraObjects;     // more root objects, each with a comma before
    };

    // `configuration` holds the configuration's fields as JSON members ("\"_clampDragValue\": 1").
    void Load(const std::string& configuration, int items, const SceneParts& parts) {
        std::string children;
        for (int i = 0; i < items; ++i) {
            const std::string x = parts.itemX.empty() ? "0" : std::to_string(parts.itemX[i]);
            std::string components = parts.itemComponents;
            for (std::size_t at; (at = components.find("{i}")) != std::string::npos;)
                components.replace(at, 3, std::to_string(i));
            children += std::string(i ? "," : "") + R"({"id": "item)" + std::to_string(i) + R"(", "name": "Item)" +
                        std::to_string(i) + R"(", "transform": {"position": [)" + x + R"(, 0]}, "components": [)" +
                        components + "]}";
        }
        _world->LoadObjects(R"({"objects": [
            {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
             "components": [{"type": "Engine.Camera"}]},
            {"id": "events", "name": "EventSystem", "components": [{"type": "Engine.EventSystems.EventSystem", "_dragThreshold": 0}]},
            {"id": "scroll", "name": "Scroll", "components": [
                {"type": "Curova.Scrolling.BaseScrollConfiguration")" +
                           (configuration.empty() ? "" : ", " + configuration) + R"(},
                {"type": ")" + parts.scrollType +
                           R"(", "_scrollConfiguration": "#scroll", "_rootTransform": "#root", "_scrollInput": "#input")" +
                           parts.scrollFields + "}" + parts.scrollComponents + R"(],
             "children": [
                {"id": "input", "name": "Input", "transform": {"position": [0, 0, 1]}, "components": [
                    {"type": "Engine.Physics2D.BoxCollider2D", "_size": [60, 20]}, {"type": "Curova.Scrolling.ScrollInput"}]},
                {"id": "root", "name": "Root", "children": [)" +
                           children + R"(]}]})" + parts.extraObjects + "]}");
        _world->Step();
    }
    void Load(const std::string& configuration, int items) { Load(configuration, items, SceneParts{}); }
    void Unload() {
        Engine::World::Current().Destroy(Engine::GameObject::Find("Scroll"));
        _world->Step();
        LoggingView::log.clear();
    }

    BaseScroll& scroll() const { return *Engine::GameObject::Find("Scroll")->GetComponent<BaseScroll>(); }
    ScrollBehaviour& behaviour() const { return static_cast<ScrollBehaviour&>(*scroll().scrollBehaviour()); }
    ::Scroll::BaseScrollConfiguration& configuration() const { return *scroll().scrollConfiguration(); }
    Engine::Transform& root() const { return *scroll().rootTransform(); }
    Engine::Transform& item(int index) const { return *root().Find("Item" + std::to_string(index)); }
    float X(int index) const { return item(index).position().x; }

    static Engine::Vector2 Pixel(Engine::Vector2 world) { return {960 + world.x * 108, 540 + world.y * 108}; }

    // Presses at `from` (the drag begins there), moves to `to` in `steps` frames, and releases
    // there in the next frame.
    void Drag(Engine::Vector2 from, Engine::Vector2 to, int steps = 4) {
        Press(from);
        MoveTo(from, to, steps);
        Release(to);
    }
    void Press(Engine::Vector2 at) {
        Engine::InputInjector::BeginTouch(1, Pixel(at) + Engine::Vector2(0, 1));
        _world->Step();
        Engine::InputInjector::MoveTouch(1, Pixel(at));
        _world->Step();
    }
    void MoveTo(Engine::Vector2 from, Engine::Vector2 to, int steps) {
        for (int i = 1; i <= steps; ++i) {
            Engine::InputInjector::MoveTouch(1, Pixel(Engine::Vector2::Lerp(from, to, static_cast<float>(i) / steps)));
            _world->Step();
        }
    }
    void Release(Engine::Vector2 at) {
        Engine::InputInjector::EndTouch(1, Pixel(at));
        _world->Step();
    }

    // Ends the run and starts a new one (a fresh world; files stay).
    void NewRun() {
        _world.reset();
        _world = std::make_unique<Engine::Testing::TestWorld>();
        LoggingView::log.clear();
    }

    std::unique_ptr<Engine::Testing::TestWorld> _world = std::make_unique<Engine::Testing::TestWorld>();
};

}  // namespace Curova::Scrolling::Detail
