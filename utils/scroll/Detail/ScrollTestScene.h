#pragma once

// Test support for the scroll kit's tests (header only, not part of the library's code).

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/TweenTypes.h"
#include "utils/scroll/BaseScroll.h"
#include "utils/scroll/IContentView.h"
#include "utils/scroll/ScrollTypes.h"

namespace Scroll::Detail {

// An item view that records what its scroll tells it; the ids given at layout go to one log
// shared by all views, in call order.
class RecordingView : public Engine::Behaviour, public Interfaces::IContentView {
public:
    inline static std::vector<int> layoutOrder;

    void SetIdOfObject(int newId) override {
        id = newId;
        layoutOrder.push_back(newId);
    }
    void OnStartScroll() override { ++starts; }
    void OnEndScroll() override { ++ends; }
    void OnCenterPosition() override { ++centred; }
    void SubscribeToTap(Interfaces::ScrollToTargetCallback callback) override { tap = std::move(callback); }
    Engine::Transform& GetTransform() override { return transform(); }

    int id = -1;
    int starts = 0, ends = 0, centred = 0;
    Interfaces::ScrollToTargetCallback tap;
};

// A world with a main camera of orthographic size 5 at the origin over a 1920x1080 screen (108
// pixels per world unit, world (0, 0) at pixel (960, 540)), an event system without a drag
// threshold, and one scroll: object "Scroll" with the configuration and the scroll component,
// child "Input" (a 40x20 collider with the ScrollInput) and child "Root" holding the items
// "Item0", "Item1", ... with recording views.
class ScrollTestScene : public ::testing::Test {
protected:
    ScrollTestScene() {
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
        Engine::RegisterCameraTypes(registry);
        Engine::EventSystems::RegisterInputTypes(registry);
        Engine::Physics2D::RegisterPhysicsTypes(registry);
        Engine::Tween::RegisterTweenTypes(registry);
        RegisterScrollTypes(registry);
        registry.Register<RecordingView>("Test.RecordingView", [](Engine::TypeBuilder<RecordingView>& t) {
            t.Base<Interfaces::IContentView>();
        });
        RecordingView::layoutOrder.clear();
    }

    // `configuration` holds the configuration's fields as JSON members ("\"_clampDragValue\": 1").
    // With `listInHolder` the items are also listed in a ContentHolder's `_contents`.
    void Load(const std::string& configuration, int items, const std::string& scrollType = "Scroll.Scroll",
              bool listInHolder = false) {
        std::string children, contents;
        for (int i = 0; i < items; ++i) {
            contents += std::string(i ? ", " : "") + "\"#item" + std::to_string(i) + "\"";
            children += std::string(i ? "," : "") + R"({"id": "item)" + std::to_string(i) +
                        R"(", "name": "Item)" + std::to_string(i) +
                        R"(", "components": [{"type": "Test.RecordingView"}]})";
        }
        _world.LoadObjects(
            R"({"objects": [
            {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
             "components": [{"type": "Engine.Camera"}]},
            {"name": "EventSystem", "components": [{"type": "Engine.EventSystems.EventSystem", "_dragThreshold": 0}]},
            {"id": "scroll", "name": "Scroll", "components": [
                {"type": "Scroll.BaseScrollConfiguration")" +
            (configuration.empty() ? "" : ", " + configuration) + R"(},
                {"type": ")" +
            scrollType + R"(", "_scrollConfiguration": "#scroll", "_rootTransform": "#root",
                 "_scrollInput": "#input"})" +
            (listInHolder ? R"(, {"type": "Scroll.ContentHolder", "_contents": [)" + contents + "]}" : "") +
            R"(],
             "children": [
                {"id": "input", "name": "Input", "transform": {"position": [0, 0, 1]}, "components": [
                    {"type": "Engine.Physics2D.BoxCollider2D", "_size": [40, 20]}, {"type": "Scroll.ScrollInput"}]},
                {"id": "root", "name": "Root", "children": [)" +
            children + R"(]}]}]})");
        _world.Step();
    }

    BaseScroll& scroll() const { return *Engine::GameObject::Find("Scroll")->GetComponent<BaseScroll>(); }
    BaseScrollBehaviour& behaviour() const { return *scroll().scrollBehaviour(); }
    BaseScrollConfiguration& configuration() const { return *scroll().scrollConfiguration(); }
    Engine::Transform& root() const { return *scroll().rootTransform(); }
    // An item still under the root (inactive ones too).
    Engine::Transform& item(int index) const {
        Engine::Transform* found = root().Find("Item" + std::to_string(index));
        if (found == nullptr)
            throw std::runtime_error("no item " + std::to_string(index) + " under the root");
        return *found;
    }
    RecordingView& view(int index) const { return *item(index).GetComponent<RecordingView>(); }

    static Engine::Vector2 Pixel(Engine::Vector2 world) { return {960 + world.x * 108, 540 + world.y * 108}; }

    // Presses beside `from`, begins the drag at `from`, moves to `to` in `steps` frames and
    // releases there in the next frame.
    void Drag(Engine::Vector2 from, Engine::Vector2 to, int steps = 4) {
        DragWithoutRelease(from, to, steps);
        Release(to);
    }
    void DragWithoutRelease(Engine::Vector2 from, Engine::Vector2 to, int steps) {
        Engine::InputInjector::BeginTouch(1, Pixel(from) + Engine::Vector2(0, 1));
        _world.Step();
        Engine::InputInjector::MoveTouch(1, Pixel(from));
        _world.Step();
        for (int i = 1; i <= steps; ++i) {
            Engine::InputInjector::MoveTouch(
                1, Pixel(Engine::Vector2::Lerp(from, to, static_cast<float>(i) / steps)));
            _world.Step();
        }
    }
    void Release(Engine::Vector2 at) {
        Engine::InputInjector::EndTouch(1, Pixel(at));
        _world.Step();
    }

    Engine::Testing::TestWorld _world;
};

}  // namespace Scroll::Detail
