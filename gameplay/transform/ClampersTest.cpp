/*
 * Tests the position clampers and the components that build on them, each on a Thing object that
 * LoadThing creates from JSON. Clamper writes the JSON of one clamper that targets Thing itself,
 * and tests append further components to it as text. They then call GetValue to see the allowed
 * position, or SetPosition to see its effect on the transform or on the recorder's notes. The
 * expected screen limits follow from the camera that LoadThing puts into the scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "gameplay/testing/IsNear.h"
#include "gameplay/testing/SceneFixture.h"
#include "gameplay/transform/BoundsData.h"
#include "gameplay/transform/BoundsDataChangerProxy.h"
#include "gameplay/transform/ConditionalScroll.h"
#include "gameplay/transform/InScreenBoundsByCoordinatePositionClamper.h"
#include "gameplay/transform/InScreenBoundsPositionClamper.h"
#include "gameplay/transform/OutOfBoundsDirectionCalculator.h"
#include "gameplay/transform/ScreenPositionClamper.h"
#include "gameplay/transform/ScrollDirectionMovement.h"
#include "gameplay/transform/SimpleBoundsPositionClamper.h"
#include "gameplay/transform/TransformTypes.h"

namespace CoreFramework::TransformModule::PositionDisplacement {
namespace {

using Engine::Vector3;
using Gameplay::Testing::IsNear;
using Strings = std::vector<std::string>;

// A main camera of size 2.8125 at the origin of the 1920 x 1080 screen: the screen bounds are
// x in [-5, 5] and y in [-2.8125, 2.8125]. (The screen bounds are measured once per process, so
// every test of this program that reads them uses this camera.)
class ClampersTest : public Gameplay::Testing::SceneFixture {
protected:
    // The base constructor has already run, so these types come on top of the shared ones.
    ClampersTest() { RegisterTransformTypes(Engine::TypeRegistry::Instance()); }

    // The camera, a recorder "out" and an object "thing" at (3, 3) holding `components`.
    Engine::GameObject* LoadThing(const std::string& components) {
        // The half height of 2.8125 times 1920 / 1080 gives the half width of 5. Thing must stay
        // the last object, because back() picks it out of the roots, and its id lets its
        // components refer to their own object as "#thing".
        return Load(R"({"objects": [
            {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
             "components": [{"type": "Engine.Camera", "orthographicSize": 2.8125}]},)" +
                    RecorderObject("out") + R"(,
            {"id": "thing", "name": "Thing", "transform": {"position": [3, 3]}, "components": [)" +
                    components + "]}]}")
            .back();
    }
    static std::string Clamper(const char* type, const char* size, const char* offset = "[0, 0]") {
        // The size is the full width and height, and the centre is fixed at zero. The text ends
        // without a comma, so a caller that appends another component brings its own.
        return std::string(R"({"type": "CoreFramework.TransformModule.PositionDisplacement.)") + type +
               R"(", "_targetTransform": "#thing", "_offset": )" + offset +
               R"(, "_boundSize": {"center": [0, 0, 0], "size": )" + size + "}}";
    }
};

TEST_F(ClampersTest, AnInScreenClamperKeepsItsBoxInsideTheScreen) {
    // A box of 2 by 2 takes 1 unit off each side of the screen, which leaves x in [-4, 4] and y in
    // [-1.8125, 1.8125]. The offset is set to (1, 1) to show that it shifts neither range.
    Engine::GameObject* thing = LoadThing(Clamper("InScreenBoundsPositionClamper", "[2, 2, 0]", "[1, 1]"));
    auto* clamper = thing->GetComponent<InScreenBoundsPositionClamper>();
    struct Case {
        Vector3 given, allowed;
    } cases[] = {
        {{6, 0, 0}, {4, 0, 0}},
        {{-7, 0, 0}, {-4, 0, 0}},
        {{1, -0.5f, 3}, {1, -0.5f, 3}},  // inside, z passes through
        {{0, 9, 0}, {0, 1.8125f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.given));
        EXPECT_THAT(clamper->GetValue(c.given), IsNear(c.allowed))
            << "the box centre and offset do not count";
    }
    // Unlike GetValue, SetPosition moves the target: 8 is cut to 4 and -8 to -1.8125.
    clamper->SetPosition({8, -8});
    EXPECT_THAT(thing->transform().position(), IsNear(Vector3(4, -1.8125f, 0)));
}

TEST_F(ClampersTest, ASimpleClamperKeepsItsTargetInsideItsBox) {
    // The start position (3, 3) and the offset (-3, -3) add up to the (0, 0) on which the box is
    // centred. The size of 4 by 2 then allows x in [-2, 2] and y in [-1, 1].
    Engine::GameObject* thing =
        LoadThing(Clamper("SimpleBoundsPositionClamper", "[4, 2, 0]", "[-3, -3]") + R"(,
        {"type": "CoreFramework.TransformModule.PositionDisplacement.BoundsDataChangerProxy",
         "_screenBoundsPosition": "#thing"})");
    auto* clamper = thing->GetComponent<SimpleBoundsPositionClamper>();
    clamper->SetPosition({3, -3});
    EXPECT_EQ(thing->transform().position(), Vector3(2, -1, 0)) << "the box is centred on (0, 0)";
    EXPECT_EQ(clamper->GetValue({1, 0.5f, 7}), Vector3(1, 0.5f, 7));

    // The new box allows x in [9, 11] and y in [-1, 1], so (0, 5) becomes (9, 1). If only the
    // centre were replaced, x would be 8; if only the extents were, x would stay 0.
    _content.Write("wide.asset.json",
                   R"({"$type": "CoreFramework.TransformModule.PositionDisplacement.Datas.BoundsData",
        "_boundsExtents": {"center": [10, 0, 0], "size": [2, 2, 0]}})");
    std::string error;
    // The type asked for in the call is what makes the downcast valid.
    auto* wide = static_cast<Datas::BoundsData*>(
        Engine::Assets::Current().Load("wide.asset.json", typeid(Datas::BoundsData), error));
    thing->GetComponent<BoundsDataChangerProxy>()->SetValue(wide);
    EXPECT_EQ(clamper->GetValue({0, 5, 0}), Vector3(9, 1, 0)) << "centre and extents both replaced";
}

TEST_F(ClampersTest, AScreenClamperKeepsAPictureOverTheScreen) {
    // A picture 16 wide reaches 8 to each side and the screen 5, so its centre may move by 3
    // either way. A picture 4 wide gives 2 - 5 = -3, which makes the lower limit 3 and the upper
    // -3. The expected values then fix the order of the tests: 0 lies below the lower limit and
    // becomes 3, while 4 passes that one and is cut to -3.
    struct Case {
        const char* name;
        const char* size;
        float given, allowed;
    } cases[] = {
        {"larger picture, left of its range", "[16, 20, 0]", -4, -3},
        {"larger picture, right of its range", "[16, 20, 0]", 4, 3},
        {"larger picture, inside its range", "[16, 20, 0]", 1, 1},
        {"smaller picture: the limits cross", "[4, 20, 0]", 0, 3},
        {"smaller picture, beyond both", "[4, 20, 0]", 4, -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::GameObject* thing = LoadThing(Clamper("ScreenPositionClamper", c.size));
        // Only x is compared, as the height is the same in all cases.
        EXPECT_NEAR(thing->GetComponent<ScreenPositionClamper>()->GetValue({c.given, 0, 0}).x, c.allowed,
                    1e-4f);
    }
}

TEST_F(ClampersTest, OutOfBoundsPositionsRaiseTheirUnclampedPosition) {
    // Both components ask the same clamper, whose box allows x in [-2, 2], and both note on the
    // same recorder, so the notes are cleared between the two halves.
    Engine::GameObject* thing =
        LoadThing(Clamper("SimpleBoundsPositionClamper", "[4, 2, 0]", "[-3, -3]") + R"(,
        {"type": "CoreFramework.TransformModule.PositionDisplacement.OutOfBoundsDirectionCalculator",
         "_valueGetter": "#thing", "_directionCalculated": )" +
                  NoteCall("out") + R"(},
        {"type": "CoreFramework.TransformModule.PositionDisplacement.ConditionalScroll",
         "_positionGetter": "#thing", "_displacePosition": )" +
                  NoteCall("out") + "}");
    auto* calculator = thing->GetComponent<OutOfBoundsDirectionCalculator>();
    calculator->SetPosition({1, 0.5f});
    EXPECT_TRUE(Notes().empty()) << "inside the box";
    // The calculator reports the position as it was given, not the one cut to the box.
    calculator->SetPosition({5, 0});
    EXPECT_EQ(Notes(), Strings{"out (5, 0)"});

    Notes().clear();
    // ConditionalScroll has no silent case: it raises its event for positions inside the box too.
    thing->GetComponent<ConditionalScroll>()->SetPosition({5, 0});
    EXPECT_EQ(Notes(), Strings{"out (2, 0)"}) << "the allowed position";
}

TEST_F(ClampersTest, AScrollDirectionMovementEasesTowardsTheScrollPosition) {
    _content.Write("horizontal.asset.json",
                   R"({"$type": "CoreFramework.TransformModule.ScrollableObjects.Datas.ScrollableData",
        "_isHorizontal": true, "_dragMultiplier": 1})");
    // The box reaches 500 units to each side, so clamping plays no part in the result.
    Engine::GameObject* thing =
        LoadThing(Clamper("SimpleBoundsPositionClamper", "[1000, 1000, 0]", "[-3, -3]") + R"(,
        {"type": "CoreFramework.TransformModule.PositionDisplacement.ScrollDirectionMovement",
         "_valueGetter": "#thing", "_scrollableData": "horizontal.asset.json"})");
    // The step comes first because it sets the frame time that the movement uses. From x = 3 the
    // way to 103 is 100 units, and 0.6 % of it is 0.6, hence 3.6.
    _world.Step(0.02f);  // 50 frames per second: 0.6 % of the way per frame
    thing->GetComponent<ScrollDirectionMovement>()->SetPosition({103, 50});
    EXPECT_THAT(thing->transform().position(), IsNear(Vector3(3.6f, 3, 0))) << "y is not scrolled";
}

TEST_F(ClampersTest, TheCoordinateClamperReappliesTheFreezerThenTheScreenClamper) {
    // Thing holds several components here, so the references name the type after the object id to
    // pick the right one.
    Engine::GameObject* thing = LoadThing(Clamper("InScreenBoundsPositionClamper", "[2, 2, 0]") + R"(,
        {"type": "CoreFramework.TransformModule.PositionDisplacement.VerticalDisplacementFreezer"},
        {"type": "CoreFramework.TransformModule.PositionDisplacement.InScreenBoundsByCoordinatePositionClamper",
         "_coordinateFreezer": "#thing/CoreFramework.TransformModule.PositionDisplacement.VerticalDisplacementFreezer",
         "_inScreenClamper": "#thing/CoreFramework.TransformModule.PositionDisplacement.InScreenBoundsPositionClamper"})");
    // Moved only after loading, when the freezer already holds the starting y of 3. The final y
    // shows the order: without the freezer -4 would be cut to -1.8125, and with the freezer last y
    // would stay at 3.
    thing->transform().SetPosition({7, -4, 0});
    thing->GetComponent<InScreenBoundsByCoordinatePositionClamper>()->SetPosition({100, 100});
    EXPECT_THAT(thing->transform().position(), IsNear(Vector3(4, 1.8125f, 0)))
        << "the freezer brings y back to 3, then the screen clamps x to 4 and y to 1.8125";
}

}  // namespace
}  // namespace CoreFramework::TransformModule::PositionDisplacement
