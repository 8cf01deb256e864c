#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/data/TypeRegistry.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"
#include "framework/filters/DefaultFilter.h"
#include "framework/filters/FiltersTypes.h"
#include "framework/testing/Recorder.h"
#include "game/common/aspect/AspectTypes.h"
#include "game/common/aspect/HighAspectFilter.h"
#include "game/common/aspect/PositionerByRatio.h"
#include "game/common/aspect/RotatorByRatio.h"
#include "game/common/aspect/ScalerByRatio.h"
#include "game/common/aspect/ScreenRatio.h"

namespace Curova::Utils::AspectRatio {
namespace {

using Engine::Vector2;
using Engine::Vector3;
using Framework::Testing::Recorder;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Every aspect-dependent component over its own target; nothing applied at start.
constexpr const char* kScene = R"({"objects": [
    {"id": "recorder", "name": "Recorder", "components": [{"type": "Tests.Framework.Recorder"}]},
    {"id": "moved", "name": "Moved", "transform": {"position": [1, 2, 3]}},
    {"id": "panel", "name": "Panel", "rect": {"anchoredPosition": [4, 5]}},
    {"id": "parent", "name": "Parent", "transform": {"rotation": 30}, "children": [
        {"id": "turned", "name": "Turned", "transform": {"rotation": 10}}]},
    {"id": "scaled", "name": "Scaled", "transform": {"scale": [2, 1, 1]}},
    {"id": "filter", "name": "Filter", "components": [{"type": "CoreFramework.FiltersModule.DefaultFilter", "_permissionState": false}]},
    {"name": "Adapters", "components": [
        {"type": "Curova.Utils.AspectRatio.PositionerByRatio", "_transformToReposition": "#moved",
         "_repositionDuration": 0.5, "_lowAspectPosition": [7, 8], "_useY": false},
        {"type": "Curova.Utils.AspectRatio.RectPositionerByRatio", "_transformToReposition": "#panel",
         "_lowAspectPosition": [9, 9], "_useX": false},
        {"type": "Curova.Utils.AspectRatio.RotatorByRatio", "_transformToRerotate": "#turned", "_lowAspectRotation": [0, 0, 90]},
        {"type": "Curova.Utils.AspectRatio.ScalerByRatio", "_visualizationToScale": "#scaled", "_scaleDuration": 0.5,
         "_highAspectRatioFilter": "#filter/CoreFramework.FiltersModule.DefaultFilter", "_xValueReversed": true},
        {"type": "Curova.Utils.AspectRatio.HighAspectFilter"},
        {"type": "Curova.Utils.AspectRatio.ActionByRatio",
         "_lowRatioEvent": [{"target": "#recorder/Tests.Framework.Recorder", "method": "Note", "arg": "low"}],
         "_highRatioEvent": [{"target": "#recorder/Tests.Framework.Recorder", "method": "Note", "arg": "high"}]}]}
]})";

class AspectTest : public ::testing::Test {
protected:
    // A new world on a screen of `width` x `height` with the scene above loaded.
    void Start(int width, int height) {
        _world.reset();
        _world = std::make_unique<Engine::Testing::TestWorld>();
        Engine::Screen::SetSize(width, height);
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
        CoreFramework::FiltersModule::RegisterFiltersTypes(registry);
        Framework::Testing::RegisterTestingTypes(registry);
        RegisterAspectTypes(registry);
        Recorder::Notes().clear();
        _world->LoadObjects(kScene);
        _adapters = Engine::GameObject::Find("Adapters");
        ASSERT_NE(_adapters, nullptr);
    }

    template <class T>
    T& Adapter() {
        return *_adapters->GetComponent<T>();
    }
    static Engine::Transform& TransformOf(const char* name) { return Engine::GameObject::Find(name)->transform(); }
    static Vector2 AnchoredPosition() {
        return static_cast<Engine::RectTransform&>(TransformOf("Panel")).anchoredPosition();
    }
    void ApplyEverything() {
        Adapter<PositionerByRatio>().SetLowAspectPosition();
        _adapters->GetComponents<PositionerByRatio>()[1]->SetLowAspectPosition();
        Adapter<RotatorByRatio>().SetLowAspectRotation();
        Adapter<ScalerByRatio>().SetScale();
        _world->StepSeconds(1);
    }

    Engine::Testing::LogCapture _log;
    std::unique_ptr<Engine::Testing::TestWorld> _world;
    Engine::GameObject* _adapters = nullptr;
};

TEST_F(AspectTest, TheScreenIsClassifiedByWidthOverHeight) {
    struct Case {
        int width, height;
        RatioType type;
    } cases[] = {{2400, 1080, RatioType::HD_PLUS}, {1920, 1080, RatioType::HD},  {2048, 1536, RatioType::VGA},
                 {2160, 1440, RatioType::RATIO_3X2}, {1700, 1000, RatioType::HD}, {2100, 1000, RatioType::HD_PLUS},
                 {1699, 1000, RatioType::RATIO_3X2}, {1499, 1000, RatioType::VGA}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(ScreenRatio::Classify(c.width, c.height), c.type);
    }
    EXPECT_TRUE(IsLowRatio(RatioType::VGA) && IsLowRatio(RatioType::RATIO_3X2));
    EXPECT_FALSE(IsLowRatio(RatioType::HD) || IsLowRatio(RatioType::HD_PLUS));
}

TEST_F(AspectTest, AWorldKeepsItsFirstClassification) {
    Start(2048, 1536);
    EXPECT_EQ(ScreenRatio::Type(), RatioType::VGA);
    Engine::Screen::SetSize(2400, 1080);
    EXPECT_EQ(ScreenRatio::Type(), RatioType::VGA) << "a resize later changes nothing";
    Start(2400, 1080);
    EXPECT_EQ(ScreenRatio::Type(), RatioType::HD_PLUS) << "a new run classifies anew";
}

TEST_F(AspectTest, OnAHighRatioScreenEveryOperationIsIdleAndTheFiltersPermit) {
    Start(1920, 1080);
    ApplyEverything();
    Adapter<PositionerByRatio>().SetPosition({0, 0}, 0);
    Adapter<ScalerByRatio>().Scale(5, 5, 0);
    Adapter<RotatorByRatio>().SetRotation({0, 0, 45}, 0);
    ExpectNear(TransformOf("Moved").localPosition(), {1, 2, 3});
    EXPECT_EQ(AnchoredPosition(), Vector2(4, 5));
    ExpectNear(TransformOf("Turned").localEulerAngles(), {0, 0, 10});
    ExpectNear(TransformOf("Scaled").localScale(), {2, 1, 1});
    EXPECT_TRUE(Engine::GameObject::Find("Filter")->GetComponent<CoreFramework::FiltersModule::DefaultFilter>()->IsPermitted());
    EXPECT_TRUE(Adapter<HighAspectFilter>().IsPermitted());
    EXPECT_EQ(Recorder::Notes(), (std::vector<std::string>{"high"}));
    EXPECT_EQ(_log.failureCount(), 0) << _log.Dump();
}

TEST_F(AspectTest, OnALowRatioScreenEachAdapterAppliesItsValueAndRestoresWhatItCached) {
    Start(2048, 1536);
    EXPECT_FALSE(Engine::GameObject::Find("Filter")->GetComponent<CoreFramework::FiltersModule::DefaultFilter>()->IsPermitted());
    EXPECT_FALSE(Adapter<HighAspectFilter>().IsPermitted());
    EXPECT_EQ(Recorder::Notes(), (std::vector<std::string>{"low"}));

    Adapter<PositionerByRatio>().SetLowAspectPosition();
    _world->Step();
    EXPECT_NE(TransformOf("Moved").localPosition(), Vector3(7, 2, 0)) << "tweened over half a second";
    ApplyEverything();
    ExpectNear(TransformOf("Moved").localPosition(), {7, 2, 0});
    EXPECT_EQ(AnchoredPosition(), Vector2(4, 9)) << "x unused: the anchored x stays";
    ExpectNear(TransformOf("Turned").localEulerAngles(), {0, 0, 90});
    {
        SCOPED_TRACE("x reversed, z 0");
        ExpectNear(TransformOf("Scaled").localScale(), {-1.2f, 0.6f, 0});
    }

    Adapter<PositionerByRatio>().RestorePosition();
    _adapters->GetComponents<PositionerByRatio>()[1]->RestorePosition();
    Adapter<RotatorByRatio>().RestoreRotation();
    Adapter<ScalerByRatio>().RestoreScale();
    {
        SCOPED_TRACE("the cached x and y, depth 0");
        ExpectNear(TransformOf("Moved").localPosition(), {1, 2, 0});
    }
    EXPECT_EQ(AnchoredPosition(), Vector2(TransformOf("Panel").localPosition())) << "the cached local position, as anchored";
    {
        SCOPED_TRACE("the cached world angles, applied as local");
        ExpectNear(TransformOf("Turned").localEulerAngles(), {0, 0, 40});
    }
    ExpectNear(TransformOf("Scaled").localScale(), {2, 1, 0});
    EXPECT_EQ(_log.failureCount(), 0) << _log.Dump();
}

TEST_F(AspectTest, ANewValueCompletesTheRunningTweenFirst) {
    Start(2160, 1440);
    auto& positioner = Adapter<PositionerByRatio>();
    positioner.SetPosition({10, 10}, 1);
    _world->Step();
    positioner.SetPosition({-3, -3}, 1);
    ExpectNear(TransformOf("Moved").localPosition(), {10, 10, 0});
    _world->StepSeconds(1.1f);
    ExpectNear(TransformOf("Moved").localPosition(), {-3, -3, 0});
}

}  // namespace
}  // namespace Curova::Utils::AspectRatio
