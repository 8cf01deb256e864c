/*
 * Builds a complete puzzle game out of generated JSON files and plays it with simulated touches.
 * The helpers in Scene return text for prefabs, event calls and identifier lists; the constructor
 * writes it to the fixture's content folder, and Play adds the task list, loads the scene and
 * starts the task handler. The same rows of Part feed prefabs, catalogues, puzzle items and task
 * purposes, which keeps their identifiers in agreement. After Play, a test drags pieces by name
 * and reads positions, notes and the log.
 */
#pragma once

// Test support: a puzzle scene played through the real event system. Only included by tests.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/backends/sdl/SdlPlatform.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/InputInjector.h"
#include "engine/math/Vector2.h"
#include "engine/testing/LogCapture.h"
#include "gameplay/GameplayTypes.h"
#include "gameplay/puzzle/PuzzlePiecesPositionComparer.h"
#include "gameplay/task_based/TaskHandler.h"
#include "gameplay/testing/SceneFixture.h"

namespace TaskBasedGameplayFramework::PuzzleGameplay::Detail {

// The SDL platform (dummy drivers) comes up before the test world so that pictures load, and the
// game's content folder is remembered before the fixture swaps in its own.
struct PlatformFirst {
    Engine::SdlPlatform platform;
    // Read once, at construction, and kept by value, so a later change of the content root does
    // not affect it.
    std::filesystem::path gameContent = Engine::Assets::ContentRoot();
};

// Content and scene of the puzzle tests, on a camera of size 5 (108 pixels a unit, the origin at
// pixel (960, 540)). The picture is the game's puzzle picture (12 x 9 units), shown at a quarter.
//
// Puzzle 0, "strips": three vertical strips of the picture (parts [1], [2], [3] with masks 1, 2,
// 4), cells Cell1..Cell3 at (-1, 0), (0, 0), (1, 0) where the strips make the picture, pieces
// Piece1..Piece3 waiting at (3, -3), (4.5, -3), (6, -3); the task wants them in order
// (a sequenced modifier).
// Puzzle 1, "twins": two pieces Twin1, Twin2 of one kind (parts [11], [12], both mask 8), cells
// TwinCell1, TwinCell2 at (-0.2, 3) and (0.2, 3), pieces at (-4, 3) and (-6, 3); any order.
//
// Each piece notes "NAME right" or "NAME wrong" when the task judges it; "queue completed" is
// noted when the last task passes. Pieces drop within 0.5 of a cell.
namespace Scene {

// Both prefixes end in a dot, so a class name is appended directly: kPuzzle + "PuzzlePiece".
inline const std::string kPuzzle = "TaskBasedGameplayFramework.PuzzleGameplay.";
inline const std::string kCore = "TaskBasedGameplayFramework.CoreModule.";

// The mask is passed in, not derived from the identifier, which lets 11 and 12 share mask 8.
// Identifiers(3, 4) gives {"_selectedIdentifiers": [3], "_selectedIdMask": 4}.
inline std::string Identifiers(int identifier, int mask) {
    return R"({"_selectedIdentifiers": [)" + std::to_string(identifier) + R"(], "_selectedIdMask": )" +
           std::to_string(mask) + "}";
}

// One event listener as JSON. `more` is pasted in unchanged after the method, so it has to bring
// its own leading comma, as in R"(, "dynamic": true)"; a fixed argument goes in the same way, as
// in R"(, "arg": "right")".
inline std::string Call(const std::string& target, const std::string& method, const std::string& more = "") {
    return R"({"target": ")" + target + R"(", "method": ")" + method + "\"" + more + "}";
}

// A piece: its root at the centre of its part, the picture on the child "Picture" shifted by
// `pictureX` (the part's offset from the picture's centre, in picture units, reversed).
inline std::string PiecePrefab(const std::string& name, Engine::Vector2 start, float pictureX) {
    // The piece prefabs share the ids "piece" and "picture"; they differ in name, start position
    // and picture shift.
    const std::string piece = "#piece/" + kPuzzle + "PuzzlePiece";
    const std::string note = "#piece/Tests.Framework.Recorder";
    // Dragging runs along the wiring below: DragProxy calls Drag, which sets the position through
    // PositionSetter; EndDragProxy calls EndDrag, which has PuzzlePiece check its cell. The root's
    // scale of 0.25 applies to the child too: for the first strip a shift of 4 picture units moves
    // the picture 1 world unit to the right, which brings the strip's centre, 4 units left of the
    // middle, onto the root. "#picture" serves as renderer and as collider because the child holds
    // both.
    return R"({"objects": [{"id": "piece", "name": ")" + name + R"(", "transform": {"position": [)" +
           std::to_string(start.x) + ", " + std::to_string(start.y) + R"(], "scale": 0.25},
      "components": [
        {"type": "Tests.Framework.Recorder", "_label": ")" + name + R"("},
        {"type": ")" + kCore + R"(TaskActionInvoker"},
        {"type": "CoreFramework.TransformModule.PositionDisplacement.PositionSetter"},
        {"type": ")" + kPuzzle + R"(PuzzlePiece", "_positionSetter": "#piece", "_taskActionInvoker": "#piece",
         "_maxDistance": 1.25},
        {"type": ")" + kCore + R"(TaskActionVisualizer",
         "_correctAction": [)" + Call(piece, "OnCorrectAction") + "," + Call(note, "Note", R"(, "arg": "right")") + R"(],
         "_wrongAction": [)" + Call(piece, "OnWrongAction") + "," + Call(note, "Note", R"(, "arg": "wrong")") + R"(]},
        {"type": "CoreFramework.CommonBehaviourModule.SpriteRenderers.SpriteRendererMaterialConfigurator",
         "_mainSpriteRenderer": "#picture"},
        {"type": "CoreFramework.CommonBehaviourModule.Colliders.BoxColliderConfigurator", "_mainCollider": "#picture"},
        {"type": "CoreFramework.DragModule.DragProxy",
         "_dragging": [)" + Call("#piece/CoreFramework.DragModule.Drag", "Dragging", R"(, "dynamic": true)") + R"(]},
        {"type": "CoreFramework.DragModule.EndDragProxy",
         "_dragEnded": [)" + Call("#piece/CoreFramework.DragModule.EndDrag", "End", R"(, "dynamic": true)") + R"(]},
        {"type": "CoreFramework.FiltersModule.DefaultFilter"},
        {"type": "Quen.CoreFramework.UtilsModule.Transferers.ScreenToWorldPointTransferer"},
        {"type": "CoreFramework.DragModule.Drag", "_filter": "#piece", "_valueTransferer": "#piece",
         "_dragging": [)" + Call("#piece/CoreFramework.TransformModule.PositionDisplacement.PositionSetter", "SetPosition",
                                 R"(, "dynamic": true)") + R"(]},
        {"type": "CoreFramework.DragModule.EndDrag", "_filter": "#piece", "_valueTransferer": "#piece",
         "_dragEnd": [)" + Call(piece, "CheckCurrentCell") + R"(]}],
      "children": [{"id": "picture", "name": "Picture", "transform": {"position": [)" + std::to_string(pictureX) +
           R"(, 0]}, "components": [{"type": "Engine.SpriteRenderer"}, {"type": "Engine.Physics2D.BoxCollider2D"}]}]}]})";
}

// A cell is a bare transform with nothing to draw or hit; its name and position are all it
// provides.
inline std::string CellPrefab(const std::string& name, Engine::Vector2 at) {
    return R"({"objects": [{"name": ")" + name + R"(", "transform": {"position": [)" + std::to_string(at.x) + ", " +
           std::to_string(at.y) + "]}}]}";
}

// One row of test data: a piece and the cell it belongs to, joined by the identifier and mask
// written for both. The names double as object names and as prefab file names.
struct Part {
    std::string piece;
    std::string cell;
    int identifier;
    int mask;
};

// Here identifier n has the mask bit n - 1 (1, 2, 4), so no two strips share a mask.
inline const std::vector<Part> kStrips = {{"Piece1", "Cell1", 1, 1}, {"Piece2", "Cell2", 2, 2}, {"Piece3", "Cell3", 3, 4}};
inline const std::vector<Part> kTwins = {{"Twin1", "TwinCell1", 11, 8}, {"Twin2", "TwinCell2", 12, 8}};

// Joins the entries of an objects catalogue, each linking an identifier to a prefab. `pieces`
// chooses between piece and cell prefabs under the same identifiers: Catalogue(kTwins, false)
// lists TwinCell1 for 11 and TwinCell2 for 12.
inline std::string Catalogue(const std::vector<Part>& parts, bool pieces) {
    std::string entries;
    for (const Part& part : parts) {
        // The separator is left out before the first entry. One operand has to be a std::string,
        // as two character pointers cannot be added.
        entries += (entries.empty() ? "" : ", ") + std::string(R"({"_identifiersData": )") +
                   Identifiers(part.identifier, part.mask) + R"(, "_puzzleTemplate": "prefabs/)" +
                   (pieces ? part.piece : part.cell) + ".prefab.json\"}";
    }
    return entries;
}

// A puzzle item lists identifiers without prefabs; those are named in the catalogues.
inline std::string Item(const std::vector<Part>& parts) {
    std::string identifiers;
    for (const Part& part : parts)
        identifiers += (identifiers.empty() ? "" : ", ") + Identifiers(part.identifier, part.mask);
    return R"({"_identifiers": [)" + identifiers + "]}";
}

}  // namespace Scene

// Bases are built from left to right and destroyed in reverse. With the two swapped, gameContent
// would be read after the fixture had changed the content root, and SDL would shut down before the
// world.
class PuzzleTestScene : public PlatformFirst, public Gameplay::Testing::SceneFixture {
protected:
    // Writes the files that do not depend on the tasks played. No scene is loaded yet, so a test
    // can still overwrite a file before it calls Play.
    PuzzleTestScene() {
        using namespace Scene;
        Gameplay::RegisterGameplayTypes(Engine::TypeRegistry::Instance());
        // ContentRoot() now gives the fixture's folder, hence the source path from gameContent.
        // The copy throws when the picture is missing, which fails the test at its setup.
        std::filesystem::copy_file(gameContent / "sprites/activities/puzzle.png", Engine::Assets::ContentRoot() / "picture.png");
        Write("cut.asset.json", R"({"$type": "Engine.Shader", "effect": "PuzzleCrop"})");
        // Three crops, each a third of the width and the full height. They stand in the order of
        // the strips, since piece n takes entry n.
        Write("sprites.asset.json", R"({"$type": ")" + kPuzzle + R"(Data.PuzzleGameplaySpritesData",
            "_spriteSource": "picture.png", "_spriteCutShader": "cut.asset.json", "_puzzleSpriteCoordinateValues": [
              {"_minX": 0, "_maxX": 0.3333333, "_minY": 0, "_maxY": 1},
              {"_minX": 0.3333333, "_maxX": 0.6666667, "_minY": 0, "_maxY": 1},
              {"_minX": 0.6666667, "_maxX": 1, "_minY": 0, "_maxY": 1}]})");
        const float offsets[] = {4, 0, -4};  // each strip's centre is 4, 0 or -4 picture units off the middle
        // Index i ties together the part, its picture offset and its places, so kStrips and
        // offsets have to stay in the same order.
        for (int i = 0; i < 3; ++i) {
            const Part& part = kStrips[static_cast<std::size_t>(i)];
            Write("prefabs/" + part.piece + ".prefab.json", PiecePrefab(part.piece, {3 + 1.5f * i, -3}, offsets[i]));
            // Cells stand 1 unit apart because a strip is 12 / 3 = 4 picture units wide and shown
            // at a quarter.
            Write("prefabs/" + part.cell + ".prefab.json", CellPrefab(part.cell, {-1.f + i, 0}));
        }
        // The twins reuse the first two offsets, matching crop entries 0 and 1, which they get
        // once the configurators have been reset.
        for (int i = 0; i < 2; ++i) {
            const Part& part = kTwins[static_cast<std::size_t>(i)];
            Write("prefabs/" + part.piece + ".prefab.json", PiecePrefab(part.piece, {-4 - 2.f * i, 3}, offsets[i]));
            // The cells are 0.4 apart, so a piece dropped midway is 0.2 from both, which makes a
            // cell that is already taken matter.
            Write("prefabs/" + part.cell + ".prefab.json", CellPrefab(part.cell, {-0.2f + 0.4f * i, 3}));
        }
        // Called on the spot so that the joined list can be const: the three strips, then the two
        // twins.
        const std::vector<Part> all = [] {
            std::vector<Part> parts = kStrips;
            parts.insert(parts.end(), kTwins.begin(), kTwins.end());
            return parts;
        }();
        // Both catalogues cover both puzzles; the puzzle items decide which of the parts a task
        // uses.
        Write("pieces.asset.json", R"({"$type": ")" + kPuzzle + R"(Data.PuzzleObjectsData", "_puzzleIdentifierObjects": [)" +
                                       Catalogue(all, true) + "]}");
        Write("cells.asset.json", R"({"$type": ")" + kPuzzle + R"(Data.PuzzleObjectsData", "_puzzleIdentifierObjects": [)" +
                                      Catalogue(all, false) + "]}");
        // The place in "_puzzleItems" is the puzzle's index: strips 0, twins 1. The index given to
        // WriteTask below has to agree.
        Write("puzzles.asset.json", R"({"$type": ")" + kPuzzle + R"(Data.PuzzleCollectionData",
            "_objectsData": "pieces.asset.json", "_puzzleItems": [)" + Item(kStrips) + ", " + Item(kTwins) + "]}");
        // Both tasks refer to this one condition by file name.
        Write("open.asset.json", R"({"$type": ")" + kCore + R"(Data.DefaultTaskObtainCondition"})");
        WriteTask("strips", 0, kStrips, "SequencedPurposeOrderModifier");
        WriteTask("twins", 1, kTwins, "DefaultPurposeOrderModifier");
    }

    void Write(const std::string& path, const std::string& text) { _content.Write(path, text); }

    // The task "NAME.asset.json" playing puzzle `index`, whose purposes want each part once.
    void WriteTask(const std::string& name, int index, const std::vector<Scene::Part>& parts, const std::string& modifier) {
        using namespace Scene;
        // A task is a chain of files: NAME.asset.json points to its data and its purposes, and the
        // purposes point to the modifier and to one file for each part. The names share the prefix
        // NAME, so tasks do not overwrite one another.
        Write(name + "-data.asset.json", R"({"$type": ")" + kPuzzle + R"(Data.PuzzleGameplayData", "_selectedPuzzleIndex": )" +
                                             std::to_string(index) + "}");
        Write(name + "-modifier.asset.json", R"({"$type": ")" + kCore + "Data." + modifier + "\"}");
        std::string purposes;
        for (const Part& part : parts) {
            // For example "strips-Piece1.asset.json"; the piece's name keeps the files of one task
            // apart.
            const std::string purpose = name + "-" + part.piece + ".asset.json";
            Write(purpose, R"({"$type": ")" + kCore + R"(Data.MatchByIdentifiers", "_correctlyData": )" +
                               Identifiers(part.identifier, part.mask) + "}");
            // Purposes are listed in the order of `parts`, which is the order a sequenced task
            // expects: Piece1, Piece2, Piece3.
            purposes += (purposes.empty() ? "" : ", ") + std::string(R"({"_taskPurpose": ")") + purpose + "\"}";
        }
        Write(name + "-purposes.asset.json", R"({"$type": ")" + kCore + R"(Data.TaskActionPurposeCollection",
            "_taskActionPurposes": [)" + purposes + R"(], "_purposeOrderModifier": ")" + name + "-modifier.asset.json\"}");
        Write(name + ".asset.json", R"({"$type": ")" + kCore + R"(Data.BaseTaskData", "_taskObtainCondition": "open.asset.json",
            "_taskData": ")" + name + R"(-data.asset.json", "taskActionPurposeCollection": ")" + name + "-purposes.asset.json\"}");
    }

    // Loads the scene playing `tasks` (a list of "strips" and "twins"), `withBusyPosition` set
    // on the comparer, and starts the task handler.
    void Play(const std::vector<std::string>& tasks, bool withBusyPosition = true) {
        using namespace Scene;
        std::string list;
        // Each entry opens with its quote, preceded by a comma from the second on: {"strips",
        // "twins"} becomes "strips.asset.json", "twins.asset.json". An empty list gives an empty
        // array.
        for (const std::string& task : tasks) list += (list.empty() ? "\"" : ", \"") + task + ".asset.json\"";
        Write("tasks.asset.json", R"({"$type": ")" + kCore + R"(Data.TaskDataCollection", "_taskDatas": [)" + list + "]}");
        const std::string provider = "#puzzle/" + kPuzzle + "PuzzleVisualizationGameplayPieces";
        // Clears the state of the finished puzzle in all five components. Without the
        // configurators' Dispose the twins would ask for crop entries 3 and 4, and there are three
        // entries in all.
        const std::string dispose = Call(provider, "Dispose") + "," + Call("#puzzle/" + kPuzzle + "PuzzleGameplayCellGenerator", "Dispose") +
                                    "," + Call("#puzzle/" + kPuzzle + "PuzzlePiecesPositionComparer", "Dispose") + "," +
                                    Call("#puzzle/" + kPuzzle + "PuzzleSpritePieceConfigurator", "Dispose") + "," +
                                    Call("#puzzle/" + kPuzzle + "PuzzleSpritePieceColliderConfigurator", "Dispose");
        // Wired to the start and to each completed task. On completion it stands after the dispose
        // calls, since disposing afterwards would clear the puzzle just built.
        const std::string build = Call(provider, "InitialProvider", R"(, "dynamic": true)");
        // The puzzle's components share one object, so a plain "#puzzle" is resolved by the type
        // of the field, while event targets spell out the component. "_onCreatedPiece" calls both
        // configurators for each piece; each keeps its own count, so picture and collider of a
        // piece use the same crop entry.
        Load(R"({"objects": [)" + PointerSceneObjects() + "," + RecorderObject("log") + R"(,
            {"id": "puzzle", "name": "Puzzle", "components": [
              {"type": ")" + kPuzzle + R"(PuzzlePiecesPositionComparer", "_withBusyPosition": )" + (withBusyPosition ? "true" : "false") + R"(},
              {"type": ")" + kPuzzle + R"(PuzzleGameplayCellGenerator", "_puzzleCellObjectsData": "cells.asset.json"},
              {"type": ")" + kPuzzle + R"(PuzzleSpritePieceConfigurator", "_puzzleGameplaySpritesData": "sprites.asset.json"},
              {"type": ")" + kPuzzle + R"(PuzzleSpritePieceColliderConfigurator", "_puzzleGameplaySpritesData": "sprites.asset.json"},
              {"type": ")" + kPuzzle + R"(PuzzleVisualizationGameplayPieces", "_puzzleCollectionData": "puzzles.asset.json",
               "_comparer": "#puzzle", "_cellGenerator": "#puzzle",
               "_answerSelected": [)" + Call("#puzzle/" + kCore + "VisualIdentifierActionsObserver", "CheckAction", R"(, "dynamic": true)") + R"(],
               "_onCreatedPiece": [)" + Call("#puzzle/" + kPuzzle + "PuzzleSpritePieceConfigurator", "Configure", R"(, "dynamic": true)") + "," +
             Call("#puzzle/" + kPuzzle + "PuzzleSpritePieceColliderConfigurator", "Configure", R"(, "dynamic": true)") + R"(]},
              {"type": ")" + kCore + R"(VisualIdentifierActionsObserver", "_provider": "#puzzle"},
              {"type": ")" + kCore + R"(TaskActionVisualizers.ByVisualIdentifierProvider", "_visualizationProvider": "#puzzle"},
              {"type": ")" + kCore + R"(TaskHandler", "_taskDataCollection": "tasks.asset.json", "_actionsObserver": "#puzzle"},
              {"type": ")" + kCore + R"(TaskVisualizationHandler", "_taskActionVisualizerProvider": "#puzzle",
               "_initialized": [)" + build + R"(], "_taskCompleted": [)" + dispose + "," + build + R"(],
               "_taskQueueCompleted": [)" + Call("#log/Tests.Framework.Recorder", "Note", R"(, "arg": "queue completed")") + R"(]}]}]})");
        // The handler exists once the scene is loaded, so this has to come last.
        Find("Puzzle").GetComponent<CoreModule::TaskHandler>()->Initialize();
    }

    // A finger presses at world `from`, moves to `to` in four frames and lifts there.
    void DragTo(Engine::Vector2 from, Engine::Vector2 to) {
        // Touches are given in pixels. With the camera described above, world x = 3 becomes pixel
        // 960 + 3 * 108 = 1284.
        const auto screen = [](Engine::Vector2 world) {
            const Engine::Vector3 point = Engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
            return Engine::Vector2(point.x, point.y);
        };
        Engine::InputInjector::BeginTouch(1, screen(from));
        // A frame of its own for the press, so that the drag starts at `from` before the finger
        // moves.
        _world.Step();
        for (int step = 1; step <= 4; ++step) {
            // The cast keeps the division from truncating to 0 for steps 1 to 3. From (3, -3) to
            // (-1, 0) the finger passes (2, -2.25), (1, -1.5) and (0, -0.75), and the fourth step
            // is at `to`.
            Engine::InputInjector::MoveTouch(1, screen(Engine::Vector2::Lerp(from, to, static_cast<float>(step) / 4)));
            _world.Step();
        }
        Engine::InputInjector::EndTouch(1, screen(to));
        // The lift is handled in this sixth and last frame, so its effects can be checked on
        // return.
        _world.Step();
    }
    // Drags the piece `name` from where it is to world `to`.
    void DragPiece(const std::string& name, Engine::Vector2 to) { DragTo(PositionOf(name), to); }

    // The root object of that name; throws when there is none.
    static Engine::GameObject& Find(const std::string& name) {
        Engine::GameObject* object = Engine::GameObject::Find(name);
        // Throwing ends the test with the missing name in the message, where a null pointer would
        // crash at the caller.
        if (object == nullptr) throw std::runtime_error("no object " + name);
        return *object;
    }
    // World position of the root with z dropped; for a piece that is the centre of its part, not
    // of the whole picture.
    static Engine::Vector2 PositionOf(const std::string& name) {
        const Engine::Vector3 position = Find(name).transform().position();
        return {position.x, position.y};
    }
    // Needs a scene loaded by Play, since Find throws while there is no "Puzzle". The list is
    // returned as a copy, so it does not follow later drops.
    static std::vector<Engine::Vector2> BusyPositions() {
        return Find("Puzzle").GetComponent<PuzzlePiecesPositionComparer>()->GetBusyPositions();
    }

    // Built after the bases and before the constructor's body, so it also covers messages logged
    // while the files are written and the scene is loaded.
    Engine::Testing::LogCapture _log;
};

}  // namespace TaskBasedGameplayFramework::PuzzleGameplay::Detail
