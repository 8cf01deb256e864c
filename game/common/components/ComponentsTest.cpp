/*
 * Tests the components against a shared scene. The fixture registers the types, writes an asset,
 * loads a scene and steps the world once, so a test body starts after that first frame. Many of
 * the components sit on the object Relay, and their events call a recorder; the tests then compare
 * its notes, in order, with the expected strings. Tests of the singleton, the canvas and the
 * switches load further scenes of their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Find.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/LogCapture.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/Canvas.h"
#include "game/common/aspect/AspectTypes.h"
#include "game/common/components/AspectDependedActor.h"
#include "game/common/components/ChildSetter.h"
#include "game/common/components/ComponentsTypes.h"
#include "game/common/components/FloatExtensions.h"
#include "game/common/components/IdentifierSetter.h"
#include "game/common/components/InfinitySpawnerNewObjectSetter.h"
#include "game/common/components/LineRendererPositionSetter.h"
#include "game/common/components/LocalPuzzlePiece.h"
#include "game/common/components/MultitouchStateSetter.h"
#include "game/common/components/SharedMaterialAlphaProxy.h"
#include "game/common/components/RandomDelayedAction.h"
#include "game/common/components/ScreenSideXPositionChecker.h"
#include "game/common/components/SelectionBacterialPositions.h"
#include "game/common/components/SingletonProvider.h"
#include "game/common/components/SpriteRendererAlphaChannelProxy.h"
#include "game/common/components/Transmitters.h"
#include "game/common/components/TweenKiller.h"
#include "gameplay/GameplayTypes.h"
#include "gameplay/puzzle/PuzzlePiecesPositionComparer.h"
#include "gameplay/task_based/ObjectIdentifier.h"
#include "gameplay/testing/SceneFixture.h"

namespace Curova::Common {
namespace {

using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;
using Strings = std::vector<std::string>;

// GoogleTest builds a new fixture for each TEST_F, so the constructor runs, and loads its scene,
// anew for each test.
class ComponentsTest : public Gameplay::Testing::SceneFixture {
protected:
    // The order matters: the scene names its components by registered type and refers to
    // germs.asset.json, so the registrations and the asset have to come before Load.
    ComponentsTest() {
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
        Engine::Physics2D::RegisterPhysicsTypes(registry);
        Engine::RegisterRenderTypes(registry);
        Gameplay::RegisterGameplayTypes(registry);
        Utils::AspectRatio::RegisterAspectTypes(registry);
        RegisterComponentsTypes(registry);
        // One arrangement with places for two germs, while the scene lists three; the third is the
        // case beyond the data. With a single set, the choice of arrangement can't vary between
        // runs.
        _content.Write("germs.asset.json", R"({"$type": "Common.BacterialPositionData", "_sets": [
            {"Positions": [[1, 0, 0], [2, 0, 0]], "Rotation": [[0, 0, 10], [0, 0, 20]]}]})");
        // Positions are chosen so that local and world values differ: the child is at local (1, 2)
        // under a parent at (4, 0), hence at (5, 2) in the world. Events built with NoteCall note
        // the argument they are raised with, while those with an "arg" note that fixed word, which
        // tells the raised entry apart from its neighbours.
        Load(R"({"objects": [)" + PointerSceneObjects() + "," + RecorderObject("got") + R"(,
            {"id": "parent", "name": "Parent", "transform": {"position": [4, 0]}, "children": [
              {"id": "child", "name": "Child", "transform": {"position": [1, 2]}, "components": [{"type": "Engine.Physics2D.BoxCollider2D"},
                {"type": "TaskBasedGameplayFramework.CoreModule.ObjectIdentifier"}]}]},
            {"id": "relay", "name": "Relay", "components": [
              {"type": "Curova.Common.SceneObjectTransformTransmitter", "_transmitted": )" + NoteCall("got") + R"(},
              {"type": "Curova.Common.TransformSceneObjectTransmitter", "_transmitted": )" + NoteCall("got") + R"(},
              {"type": "Curova.Common.TransformParentTransmitter", "_transmitted": )" + NoteCall("got") + R"(},
              {"type": "Curova.Common.TriggerSceneObjectTransmitter", "_transmitted": )" + NoteCall("got") + R"(},
              {"type": "Curova.Common.IdentifierSetter", "_identifiersData": {"_selectedIdentifiers": [5]}},
              {"type": "Curova.Common.ChildSetter", "_targetChild": "#child"},
              {"type": "Curova.Common.InfinitySpawnerNewObjectSetter", "_dispatched": )" + NoteCall("got") + R"(},
              {"type": "Curova.Common.ScreenSideXPositionChecker", "_targetTransform": "#child", "_xPositionToCompare": 6,
               "_onRightSide": [{"target": "#got/Tests.Framework.Recorder", "method": "Note", "arg": "right"}],
               "_onLeftSide": [{"target": "#got/Tests.Framework.Recorder", "method": "Note", "arg": "left"}]},
              {"type": "Quen.CoreFramework.UtilsModule.Randomized.SequencedValueRandomizer", "_maxValue": 5},
              {"type": "Curova.Common.RandomDelayedAction", "_randomizer": "#relay/Quen.CoreFramework.UtilsModule.Randomized.SequencedValueRandomizer",
               "_action": [{"target": "#got/Tests.Framework.Recorder", "method": "Note", "arg": "acted"}]},
              {"type": "Curova.Common.AspectDependedActor", "_action": [
                {"_ratioType": "VGA", "_value": [{"target": "#got/Tests.Framework.Recorder", "method": "Note", "arg": "tablet"}]},
                {"_ratioType": "HD", "_value": [{"target": "#got/Tests.Framework.Recorder", "method": "Note", "arg": "phone"}]},
                {"_ratioType": "HD", "_value": [{"target": "#got/Tests.Framework.Recorder", "method": "Note", "arg": "second"}]}]},
              {"type": "Curova.TweenHelpers.TweenKiller"}]},
            {"id": "a", "name": "A", "transform": {"position": [0, 1]}},
            {"id": "b", "name": "B", "transform": {"position": [3, 1]}},
            {"id": "line", "name": "Line", "components": [{"type": "Engine.LineRenderer"},
              {"type": "Curova.Common.LineRendererPositionSetter", "_lineRenderer": "#line", "_transformPoints": ["#a", "#b"]}]},
            {"id": "s1", "name": "S1", "components": [{"type": "Engine.SpriteRenderer", "color": [1, 0, 0, 1]}]},
            {"id": "s2", "name": "S2", "components": [{"type": "Engine.SpriteRenderer", "color": [0, 1, 0, 1]}]},
            {"name": "Fade", "components": [{"type": "Curova.Common.SpriteRendererAlphaChannelProxy", "_renderers": ["#s1", "#s2"]}]},
            {"id": "g1", "name": "G1"}, {"id": "g2", "name": "G2"}, {"id": "g3", "name": "G3", "transform": {"position": [9, 9]}},
            {"name": "Germs", "components": [{"type": "Common.SelectionBacterialPositions", "_bacterialPositionData": "germs.asset.json",
              "_bacterials": ["#g1", "#g2", "#g3"]}]},
            {"id": "cell", "name": "Cell", "transform": {"position": [0, 0]}},
            {"id": "holder", "name": "Holder", "transform": {"position": [10, 0]}, "children": [
              {"id": "piece", "name": "Piece", "transform": {"position": [1, 0]}, "components": [
                {"type": "TaskBasedGameplayFramework.CoreModule.TaskActionInvoker"},
                {"type": "CoreFramework.TransformModule.PositionDisplacement.PositionSetter"},
                {"type": "Curova.Common.LocalPuzzlePiece", "_positionSetter": "#piece", "_taskActionInvoker": "#piece", "_maxDistance": 0.5}]}]},
            {"name": "Comparer", "components": [{"type": "TaskBasedGameplayFramework.PuzzleGameplay.PuzzlePiecesPositionComparer", "_withBusyPosition": true}]}
        ]})");
        // After this frame, tests may count on the line having its points and on the side checker
        // knowing the child's starting side.
        _world.Step();
        _relay = GameObject::Find("Relay");
    }
    // Dereferences the lookup directly, so T has to be a component that the scene above puts on
    // Relay.
    template <class T>
    T& Relay() {
        return *_relay->GetComponent<T>();
    }
    static Engine::Transform& TransformOf(const char* name) { return GameObject::Find(name)->transform(); }
    // Searches below Parent, so it no longer finds the child once a test has moved it elsewhere;
    // such a test has to fetch the pointer first and keep it.
    static GameObject* Child() { return &GameObject::Find("Parent")->transform().Find("Child")->gameObject(); }

    // As a member it is constructed before the constructor's body runs, so what is logged during
    // the scene load and the first step is counted too.
    Engine::Testing::LogCapture _log;
    GameObject* _relay = nullptr;
};

TEST_F(ComponentsTest, TransmittersTurnOneArgumentIntoAnother) {
    GameObject* child = Child();
    Relay<SceneObjectTransformTransmitter>().Transmit(child);
    Relay<TransformSceneObjectTransmitter>().Transmit(child);
    Relay<TransformParentTransmitter>().Transmit(&child->transform());
    // Parent is a root and has no parent to pass on, so this call adds no note; the single "got
    // Parent" comes from the call before.
    Relay<TransformParentTransmitter>().Transmit(&GameObject::Find("Parent")->transform());
    Relay<TriggerSceneObjectTransmitter>().Transmit(child->GetComponent<Engine::Physics2D::BoxCollider2D>());
    // Has to come before Dispatch and the reset below, since both work on the object set here.
    // Setting it adds no note; Dispatch does.
    Relay<InfinitySpawnerNewObjectSetter>().SetNewObject(child);
    Relay<InfinitySpawnerNewObjectSetter>().Dispatch();
    // Seven calls give five notes. The second is the child's world position, (4, 0) plus (1, 2),
    // not its local one.
    EXPECT_EQ(Notes(), (Strings{"got Child", "got (5, 2)", "got Parent", "got Child", "got Child"}));
    Relay<InfinitySpawnerNewObjectSetter>().ResetTransformLocalPositionSpawnableObject();
    EXPECT_EQ(child->transform().localPosition(), Vector3(0, 0, 0));
}

TEST_F(ComponentsTest, SettersGiveIdentifiersAndParents) {
    GameObject* child = Child();
    // The setter holds the identifier 5 in its scene data, and the child's ObjectIdentifier starts
    // with none listed there, so the result has to be exactly {5}.
    Relay<IdentifierSetter>().SetIdentifier(child);
    const auto identifiers = child->GetComponent<TaskBasedGameplayFramework::CoreModule::ObjectIdentifier>()->Identifiers();
    EXPECT_EQ(std::vector<int>(identifiers.begin(), identifiers.end()), std::vector<int>{5});
    Relay<ChildSetter>().SetChild(GameObject::Find("A"));
    EXPECT_EQ(child->transform().parent(), &TransformOf("A"));
    // A is at (0, 1), so the child's local position has to become (5, 1). Had the old local (1, 2)
    // been kept, the child would be at (1, 3).
    EXPECT_EQ(child->transform().position(), Vector3(5, 2, 0)) << "world placement kept";
}

TEST_F(ComponentsTest, TheSideCheckerTellsOnlyOfChangesOfSide) {
    Engine::Transform& child = Child()->transform();  // x 5: left of 6 at start, nothing raised
    _world.Step();
    child.SetPosition({7, 0, 0});
    _world.Step();
    // The child hasn't moved since the last step, so this one must not add a second "right".
    _world.Step();
    child.SetPosition({2, 0, 0});
    _world.Step();
    // The child stays at x 2, left of 6 but right of -6, so moving the line counts as a change of
    // side just as moving the object does.
    Relay<ScreenSideXPositionChecker>().SwapPositionToCompare();  // the line goes to x -6
    _world.Step();
    EXPECT_EQ(Notes(), (Strings{"got right", "got left", "got right"}));
}

TEST_F(ComponentsTest, TheRandomDelayedActionWaitsItsSecondsUnlessEnded) {
    // The sequenced randomizer gives 0, 1 and 2 in turn, so the three waits are known. The wait
    // that is ended early still uses up its value, which is why the last one takes 2 seconds.
    auto& action = Relay<RandomDelayedAction>();
    action.BeginAction();  // the randomizer gives 0: a frame
    _world.Step();
    EXPECT_EQ(Notes(), (Strings{"got acted"}));
    action.BeginAction();  // 1 second
    _world.StepSeconds(0.5f);
    action.EndAction();
    // With the 0.5 seconds before, 1.5 seconds have passed since BeginAction, more than its delay
    // of 1; an action still pending would have been noted by now.
    _world.StepSeconds(1);
    EXPECT_EQ(Notes(), (Strings{"got acted"})) << "ended before its second";
    action.BeginAction();  // 2 seconds
    // Goes 0.1 seconds past the delay, so the check doesn't hang on the exact frame in which the
    // wait ends.
    _world.StepSeconds(2.1f);
    EXPECT_EQ(Notes(), (Strings{"got acted", "got acted"}));
}

TEST_F(ComponentsTest, TheAspectActorRaisesTheFirstEntryOfTheScreensType) {
    Relay<AspectDependedActor>().DoAction();  // 1920 x 1080: HD
    // The whole list is compared, so neither the VGA entry's "tablet" nor the later HD entry's
    // "second" may appear.
    EXPECT_EQ(Notes(), (Strings{"got phone"}));
}

TEST_F(ComponentsTest, TheLineFollowsItsPointsAfterEveryFrame) {
    const auto& line = *GameObject::Find("Line")->GetComponent<Engine::LineRenderer>();
    // An assertion that ends the test on failure, because the lines after it read the point at
    // index 1.
    ASSERT_EQ(line.positionCount(), 2);
    EXPECT_EQ(line.GetPosition(1), Vector3(3, 1, 0));
    TransformOf("B").SetPosition({4, 4, 0});
    _world.Step();
    EXPECT_EQ(line.GetPosition(1), Vector3(4, 4, 0));
    // The new list replaces the old points instead of adding to them: the count falls from two to
    // one.
    GameObject::Find("Line")->GetComponent<LineRendererPositionSetter>()->SetValue({&TransformOf("B")});
    EXPECT_EQ(line.positionCount(), 1);
}

TEST_F(ComponentsTest, TheSpriteAlphaProxyFadesEveryRendererKeepingItsColour) {
    auto& fade = *GameObject::Find("Fade")->GetComponent<SpriteRendererAlphaChannelProxy>();
    fade.SetAlpha(0.25f);
    EXPECT_EQ(fade.GetAlpha(), 0.25f);
    // S2 is second in the proxy's list, so this shows that the write goes past the first renderer.
    // Its green stays and alpha alone changes, from 1 to 0.25.
    EXPECT_EQ(GameObject::Find("S2")->GetComponent<Engine::SpriteRenderer>()->color(), Engine::Color(0, 1, 0, 0.25f));
}

TEST_F(ComponentsTest, GermsTakeAnArrangementAndThoseBeyondItKeepTheirPlace) {
    EXPECT_EQ(TransformOf("G1").localPosition(), Vector3(1, 0, 0));
    // The angle gets a tolerance, unlike the positions, so a small rounding error in the rotation
    // doesn't fail the test.
    EXPECT_NEAR(TransformOf("G2").localEulerAngles().z, 20, 1e-3f);
    // The set has no third entry, so G3 keeps the place the scene gave it.
    EXPECT_EQ(TransformOf("G3").localPosition(), Vector3(9, 9, 0));
    // Three germs against two places are expected to give one warning in total, not one per value.
    // The count also covers the rest of the scene, so a new warning from any other component there
    // would fail this test.
    EXPECT_EQ(_log.Count(Engine::LogLevel::Warning), 1) << _log.Dump();
}

TEST_F(ComponentsTest, TheLocalPuzzlePieceGoesBackToItsLocalStartAndOntoItsCell) {
    auto& piece = *GameObject::Find("Holder")->transform().Find("Piece")->gameObject().GetComponent<LocalPuzzlePiece>();
    auto& comparer = *GameObject::Find("Comparer")->GetComponent<TaskBasedGameplayFramework::PuzzleGameplay::PuzzlePiecesPositionComparer>();
    Engine::Transform& pieceTransform = piece.transform();
    // The piece gets its comparer and its list of cells, here just the one at (0, 0), before the
    // first check uses them.
    piece.ConfigurePuzzlePiece(&comparer, {&TransformOf("Cell")});

    // About 7 units from the cell, far beyond the piece's _maxDistance of 0.5, so no cell is in
    // reach and the piece goes back.
    pieceTransform.SetPosition({5, 5, 0});
    piece.CheckCurrentCell();
    // The holder is at x 10, so the piece began at x 11 in the world. The position setter applies
    // the local start (1, 0) as a world position, which puts the piece at x 1 instead.
    EXPECT_EQ(pieceTransform.position(), Vector3(1, 0, 0)) << "the local start, handed to the position setter";

    // At 0.2 from the cell the piece is within 0.5. The test then calls OnCorrectAction and
    // OnWrongAction itself, in place of a task deciding between them.
    pieceTransform.SetPosition({0.2f, 0, 0});
    piece.CheckCurrentCell();
    piece.OnCorrectAction();
    EXPECT_EQ(pieceTransform.position(), Vector3(0, 0, 0)) << "right: onto its cell";
    piece.OnWrongAction();
    EXPECT_EQ(pieceTransform.position(), Vector3(1, 0, 0)) << "wrong: back to the start";
    // The comparer runs with _withBusyPosition, so a cell that stayed listed here would still
    // count as taken after the piece has left it.
    EXPECT_TRUE(comparer.GetBusyPositions().empty()) << "and its cell freed";
}

TEST_F(ComponentsTest, TheSingletonProviderKeepsOneCopyAcrossASceneLoad) {
    // Music is a separate root object in this data, referred to by the provider and not nested in
    // it.
    const std::string provider = R"({"objects": [{"id": "p", "name": "Provider", "components": [
        {"type": "Curova.Common.SingletonProvider", "_singletonObject": "#music"}]},
        {"id": "music", "name": "Music", "active": false}]})";
    Load(provider);
    SingletonProvider* first = SingletonProvider::Instance();
    ASSERT_NE(first, nullptr);
    // The one child is Music: the provider has taken it under itself, so both outlast the scene
    // together.
    EXPECT_EQ(first->transform().childCount(), 1);
    // Takes away what still belongs to the first scene. The provider has to live outside it by
    // now, or the pointer kept in first would not survive to the comparison below.
    _world.world().UnloadScene(_world.world().activeScene());
    Load(provider);
    _world.Step();
    EXPECT_EQ(SingletonProvider::Instance(), first) << "the first survived the load; the second destroyed itself";
    // Checks the number of providers as well, since Instance() could return the first while a
    // second copy still existed.
    EXPECT_EQ(Engine::FindObjectsOfType<SingletonProvider>().size(), 1u);
}

TEST_F(ComponentsTest, TheTweenKillerStopsTweensWithoutCompletingThem) {
    Engine::Tween::LocalMove(TransformOf("A"), {5, 5, 0}, 1);
    Engine::Tween::LocalMove(TransformOf("B"), {5, 5, 0}, 1);
    Relay<TweenHelpers::TweenKiller>().KillTweenByTransform(&TransformOf("A"));
    // Two tweens were started and A's was killed, so B's has to be the one left; killing by
    // transform must not touch other objects.
    EXPECT_EQ(Engine::Tween::TweenEngine::Current().aliveCount(), 1);
    Relay<TweenHelpers::TweenKiller>().KillTweenAll();
    // Runs past the tweens' length of 1 second. A tween still alive would have brought B to (5,
    // 5), and a kill that completed it would have done so at once; B still at (3, 1) rules out
    // both.
    _world.StepSeconds(1.2f);
    EXPECT_EQ(TransformOf("B").localPosition(), Vector3(3, 1, 0));
    // As floats, 1.05f minus 1 comes out just under 0.05f, so this holds whether or not the bound
    // itself counts as equal; 1.06f is clearly outside.
    EXPECT_TRUE(FloatExtensions::IsNearlyEqual(1.05f, 1, 0.05f));
    EXPECT_FALSE(FloatExtensions::IsNearlyEqual(1.06f, 1, 0.05f));
}

TEST_F(ComponentsTest, TheCanvasGetsTheMainCameraUnlessItHasOne) {
    Load(R"({"objects": [{"id": "cam2", "name": "Cam2", "components": [{"type": "Engine.Camera"}]},
        {"name": "Plain", "components": [{"type": "Engine.UI.Canvas"}, {"type": "Curova.Common.CanvasCameraSetter"}]},
        {"name": "Own", "components": [{"type": "Engine.UI.Canvas", "worldCamera": "#cam2"},
         {"type": "Curova.Common.CanvasCameraSetter"}]}]})");
    EXPECT_EQ(GameObject::Find("Plain")->GetComponent<Engine::UI::Canvas>()->worldCamera(), Engine::Camera::main());
    // Own names Cam2 in its data. The check relies on the main camera being a different one, as
    // otherwise a replaced camera would look the same as a kept one.
    EXPECT_NE(GameObject::Find("Own")->GetComponent<Engine::UI::Canvas>()->worldCamera(), Engine::Camera::main());
}

TEST_F(ComponentsTest, SwitchesForInputTweensAndSharedMaterials) {
    _content.Write("tint.asset.json", R"({"$type": "Engine.Material", "colors": [{"name": "_Tint", "value": [1, 0.5, 0, 1]}]})");
    // Loading is enough to make TweenLogBehaviourSetter act: the two checks that follow read the
    // tween engine's settings without calling the component.
    Load(R"({"objects": [
        {"id": "painted", "name": "Painted", "components": [{"type": "Engine.SpriteRenderer", "material": "tint.asset.json"}]},
        {"name": "Switches", "components": [
          {"type": "Curova.Common.MultitouchStateSetter"},
          {"type": "Curova.TweenHelpers.TweenLogBehaviourSetter", "_useSafeMode": false, "_logBehaviour": "Verbose"},
          {"type": "Curova.Common.SharedMaterialAlphaProxy", "_renderer": "#painted/Engine.SpriteRenderer", "_fieldName": "_Tint"},
          {"type": "Curova.Common.TriggerStayProxy"}]}]})");
    EXPECT_FALSE(Engine::Tween::TweenEngine::Current().safeMode());
    EXPECT_EQ(Engine::Tween::TweenEngine::Current().logBehaviour(), Engine::Tween::LogBehaviour::Verbose);
    GameObject* switches = GameObject::Find("Switches");
    // The multitouch switch is static and outlives this test's scene, so its value is saved here
    // and put back afterwards. Setting the opposite makes the check fail if SetState does nothing.
    const bool before = Engine::Input::multiTouchEnabled();
    switches->GetComponent<MultitouchStateSetter>()->SetState(!before);
    EXPECT_EQ(Engine::Input::multiTouchEnabled(), !before);
    switches->GetComponent<MultitouchStateSetter>()->SetState(before);

    auto& alpha = *switches->GetComponent<SharedMaterialAlphaProxy>();
    EXPECT_FLOAT_EQ(alpha.GetAlpha(), 1);
    alpha.SetAlpha(0.5f);
    const auto* material = GameObject::Find("Painted")->GetComponent<Engine::SpriteRenderer>()->sharedMaterial();
    // The proxy reads and writes the alpha of the shared material's _Tint, named by _fieldName,
    // not the renderer's own colour. Red, green and blue keep the asset's 1, 0.5 and 0.
    EXPECT_EQ(material->GetColor(Engine::Shader::PropertyToID("_Tint")), Engine::Color(1, 0.5f, 0, 0.5f));
    // Also covers components that are loaded here but not called, such as TriggerStayProxy: they
    // must at least load without a logged failure.
    EXPECT_EQ(_log.failureCount(), 0) << _log.Dump();
}

}  // namespace
}  // namespace Curova::Common
