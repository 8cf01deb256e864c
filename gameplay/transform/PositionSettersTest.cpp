/*
 * Exercises the position components on a small scene loaded from JSON. Each test attaches its
 * components to the same nested piece, calls them directly and steps the world where movement
 * takes time. The piece's parent sits away from the origin, so its local (1, 2) is (11, 2) in the
 * world and a mix-up of the two spaces shows in the numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "gameplay/testing/IsNear.h"
#include "gameplay/testing/SceneFixture.h"
#include "gameplay/transform/HorizontalDisplacementFreezer.h"
#include "gameplay/transform/OptimizedSmoothDisplacement.h"
#include "gameplay/transform/PositionSetter.h"
#include "gameplay/transform/SmoothDisplacement.h"
#include "gameplay/transform/TransformPositionPointDispatcher.h"
#include "gameplay/transform/TransformPositionTransmitter.h"
#include "gameplay/transform/TransformTypes.h"
#include "gameplay/transform/VerticalDisplacementFreezer.h"

namespace CoreFramework::TransformModule::PositionDisplacement {
namespace {

using Engine::Vector3;
using Gameplay::Testing::IsNear;
using Strings = std::vector<std::string>;

// A piece at (1, 2) under a board at (10, 0), holding `components`.
class PositionSettersTest : public Gameplay::Testing::SceneFixture {
protected:
    // The types have to be registered before a scene can refer to them by name.
    PositionSettersTest() { RegisterTransformTypes(Engine::TypeRegistry::Instance()); }

    Engine::GameObject* LoadPiece(const std::string& components) {
        const auto roots = Load(R"({"objects": [)" + RecorderObject("point") + R"(,
            {"name": "Board", "transform": {"position": [10, 0]}, "children": [
              {"id": "piece", "name": "Piece", "transform": {"position": [1, 2, 3]}, "components": [)" +
                                components + "]}]}]}");
        // The recorder comes first in the object list, so the board is the last root and the piece
        // its only child.
        return &roots.back()->transform().GetChild(0)->gameObject();
    }
};

TEST_F(PositionSettersTest, APositionSetterPutsItsObjectThereLocallyOrInTheWorld) {
    struct Case {
        const char* name;
        bool local;
        // The local case is shifted by the board's x of 10: setting (4, 5) gives 14 and the
        // target's 7 gives 17. The reset agrees in both cases, since a saved world (11, 2) and a
        // saved local (1, 2) are the same place.
        Vector3 set, target, reset;  // world positions
    } cases[] = {
        {"world", false, {4, 5, 0}, {7, 8, 0}, {11, 2, 0}},
        {"local", true, {14, 5, 0}, {17, 8, 0}, {11, 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::GameObject* piece =
            LoadPiece(R"({"type": "CoreFramework.TransformModule.PositionDisplacement.PositionSetter",
            "_targetPosition": [7, 8, 9], "_local": )" +
                      std::string(c.local ? "true" : "false") + "}");
        auto* setter = piece->GetComponent<PositionSetter>();
        setter->SetPosition({4, 5});
        EXPECT_EQ(piece->transform().position(), c.set);
        setter->SetTargetPosition();
        EXPECT_EQ(piece->transform().position(), c.target);
        setter->ResetToDefault();
        EXPECT_EQ(piece->transform().position(), c.reset) << "z is dropped";
    }
}

TEST_F(PositionSettersTest, ASmoothDisplacementGlidesInItsTime) {
    Engine::GameObject* piece = LoadPiece(
        R"({"type": "CoreFramework.TransformModule.PositionDisplacement.SmoothDisplacement", "_speed": 0.5})");
    auto* glide = piece->GetComponent<SmoothDisplacement>();
    glide->SetPosition({0, 0});
    // Half of the 0.5 s glide has passed, so x has not yet reached 0.
    _world.StepSeconds(0.25f, 0.05f);
    EXPECT_GT(piece->transform().position().x, 0.f);
    glide->SetPosition({20, 0});  // the latest wins
    // A full glide time counted from the second call; the check is exact, so any pull left from
    // the first target would fail it.
    _world.StepSeconds(0.5f, 0.05f);
    EXPECT_EQ(piece->transform().position(), Vector3(20, 0, 0));
}

TEST_F(PositionSettersTest, AnOptimizedDisplacementFollowsItsTargetUntilStoppedOrDisabled) {
    Engine::GameObject* piece = LoadPiece(
        R"({"type": "CoreFramework.TransformModule.PositionDisplacement.OptimizedSmoothDisplacement", "_speed": 5})");
    piece->transform().SetPosition({0, 0, 0});
    auto* follower = piece->GetComponent<OptimizedSmoothDisplacement>();
    // This step comes before BeginMove so that the immediate first move has a 0.02 s frame time to
    // work with.
    _world.Step(0.02f);
    follower->BeginMove({10, 0});  // a tenth of the way each 0.02 s frame
    const float afterBegin = piece->transform().position().x;
    EXPECT_FLOAT_EQ(afterBegin, 1.f) << "the first step is taken at once";
    _world.Step(0.02f);
    // The second step covers a tenth of the remaining 9, so 1 becomes 1.9.
    EXPECT_FLOAT_EQ(piece->transform().position().x, 1.9f);
    _world.StepSeconds(2.f, 0.02f);
    // The gap shrinks by a factor of 0.9 per frame and never quite closes; about 100 frames leave
    // roughly 0.0002, hence the tolerance.
    EXPECT_NEAR(piece->transform().position().x, 10.f, 1e-3f);

    follower->SetPosition({10, -10});  // the target moves: it follows
    _world.StepSeconds(3.f, 0.02f);
    EXPECT_THAT(piece->transform().position(), IsNear(Vector3(10, -10, 0)));

    follower->StopMove();
    // After a stop this only stores a target; without a routine nothing acts on it.
    follower->SetPosition({0, 0});
    _world.StepSeconds(1.f, 0.02f);
    EXPECT_THAT(piece->transform().position(), IsNear(Vector3(10, -10, 0))) << "stopped";

    follower->BeginMove({0, 0});
    // Leaves the piece partway, near (8.1, -8.1), so a follow that survived the disabling would
    // visibly move it on.
    _world.Step(0.02f);
    follower->SetEnabled(false);
    const Vector3 disabled = piece->transform().position();
    _world.StepSeconds(1.f, 0.02f);
    EXPECT_EQ(piece->transform().position(), disabled) << "disabling ends the follow";
    // Enabling does not revive the ended routine; only another BeginMove starts one.
    follower->SetEnabled(true);
    _world.StepSeconds(1.f, 0.02f);
    EXPECT_EQ(piece->transform().position(), disabled) << "and it stays ended";
}

TEST_F(PositionSettersTest, FreezersKeepOneWorldCoordinate) {
    Engine::GameObject* piece = LoadPiece(
        R"({"type": "CoreFramework.TransformModule.PositionDisplacement.HorizontalDisplacementFreezer"},
        {"type": "CoreFramework.TransformModule.PositionDisplacement.VerticalDisplacementFreezer"})");
    piece->GetComponent<HorizontalDisplacementFreezer>()->SetPosition({-5, -6});
    EXPECT_EQ(piece->transform().position(), Vector3(11, -6, 0));
    // The expected y is the original 2 and not the -6 just written, so the frozen coordinate must
    // date from before the first call.
    piece->GetComponent<VerticalDisplacementFreezer>()->SetPosition({-5, -6});
    EXPECT_EQ(piece->transform().position(), Vector3(-5, 2, 0));
}

TEST_F(PositionSettersTest, TransmittersRaiseWorldPositions) {
    Engine::GameObject* piece = LoadPiece(
        R"({"type": "CoreFramework.TransformModule.PositionDisplacement.TransformPositionTransmitter",
        "_positionTransmitted": )" +
        NoteCall("point") + R"(},
        {"type": "CoreFramework.TransformModule.PositionDisplacement.TransformPositionPointDispatcher",
         "_selfTransform": "#piece", "_pointDispatched": )" +
        NoteCall("point") + "}");
    auto* transmitter = piece->GetComponent<TransformPositionTransmitter>();
    transmitter->TransmitSelf();
    transmitter->Transmit(piece->transform().parent());
    // A null transform must raise nothing: four calls leave three notes.
    transmitter->Transmit(nullptr);
    piece->GetComponent<TransformPositionPointDispatcher>()->DispatchPoint();
    // The order matters too: the piece, its parent, then the piece again from the dispatcher, all
    // in world coordinates.
    EXPECT_EQ(Notes(), (Strings{"point (11, 2)", "point (10, 0)", "point (11, 2)"}));
}

}  // namespace
}  // namespace CoreFramework::TransformModule::PositionDisplacement
