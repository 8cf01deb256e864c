/*
 * Sends an injected touch through the whole drag chain and checks what comes out. The press, moves
 * and release reach the piece's proxies, whose events call the gates by name; the gates ask one
 * shared filter, convert through one shared transferer and note the result. Expected positions are
 * half the pixel values: (1000, 540) is noted as (500, 270).
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/InputInjector.h"
#include "framework/filters/ToggledFilter.h"
#include "gameplay/drag/DragTypes.h"
#include "gameplay/testing/CountingTransferer.h"
#include "gameplay/testing/SceneFixture.h"

namespace CoreFramework::DragModule {
namespace {

using Gameplay::Testing::CountingTransferer;
using Strings = std::vector<std::string>;

// A piece at the world origin (pixel (960, 540)) whose three drag proxies feed the three drag
// gates of one object; the gates note "begin", "drag" and "end" with the converted position.
class DragTest : public Gameplay::Testing::SceneFixture {
protected:
    // The drag types are registered first because Load meets their names in the scene text.
    DragTest() {
        RegisterDragTypes(Engine::TypeRegistry::Instance());
        const std::string ns = "CoreFramework.DragModule.";
        // Builds a proxy event's listener list: one call, by method name, on a gate component of
        // #gates. The entry is dynamic and has no fixed argument, as the gate needs the position
        // the proxy raises.
        const auto call = [&](const char* gate, const char* method) {
            return R"([{"target": "#gates/)" + ns + gate + R"(", "method": ")" + method +
                   R"(", "dynamic": true}])";
        };
        // Filter and transferer both point at #gates, so one switch and one call counter cover all
        // three gates.
        const auto gate = [&](const char* type, const char* event, const char* label) {
            return R"({"type": ")" + ns + type +
                   R"(", "_filter": "#gates", "_valueTransferer": "#gates", ")" + event + R"(": )" +
                   NoteCall(label) + "}";
        };
        const auto roots =
            Load(R"({"objects": [)" + PointerSceneObjects() + "," + RecorderObject("begin") + "," +
                 RecorderObject("drag") + "," + RecorderObject("end") + R"(,
            {"name": "Piece", "components": [
              {"type": "Engine.Physics2D.BoxCollider2D"},
              {"type": ")" +
                 ns + R"(BeginDragProxy", "_dragBegin": )" + call("BeginDrag", "Begin") + R"(},
              {"type": ")" +
                 ns + R"(DragProxy", "_dragging": )" + call("Drag", "Dragging") + R"(},
              {"type": ")" +
                 ns + R"(EndDragProxy", "_dragEnded": )" + call("EndDrag", "End") + R"(}]},
            {"id": "gates", "name": "Gates", "components": [
              {"type": "CoreFramework.FiltersModule.ToggledFilter", "_isPermitted": true},
              {"type": "Tests.Gameplay.CountingTransferer"}, )" +
                 gate("BeginDrag", "_dragBegin", "begin") + "," + gate("Drag", "_dragging", "drag") + "," +
                 gate("EndDrag", "_dragEnd", "end") + "]}]}");
        // Gates is the last object in the scene text, so back() is the root holding both
        // components.
        _filter = roots.back()->GetComponent<FiltersModule::ToggledFilter>();
        _transferer = roots.back()->GetComponent<CountingTransferer>();
    }

    // Presses on the piece, moves 40 pixels right in each of `moves` frames (calling `midway`
    // after the first move) and releases where it stopped.
    template <class Midway>
    void DragRight(int moves, const Midway& midway) {
        Engine::Vector2 at{960, 540};
        Engine::InputInjector::BeginTouch(1, at);
        _world.Step();
        for (int i = 0; i < moves; ++i) {
            at.x += 40;
            Engine::InputInjector::MoveTouch(1, at);
            _world.Step();
            // The first move has already been stepped, so its begin and drag are noted before
            // midway runs.
            if (i == 0) midway();
        }
        Engine::InputInjector::EndTouch(1, at);
        _world.Step();
    }

    FiltersModule::ToggledFilter* _filter = nullptr;
    CountingTransferer* _transferer = nullptr;
};

// Three moves put x at 1000, 1040 and 1080, noted as 500, 520 and 540. The begin carries the first
// moved position, not the press at 960. One begin, three drags and one end make five conversions.
TEST_F(DragTest, ADragGivesOneBeginSeveralDragsAndOneEnd) {
    DragRight(3, [] {});
    EXPECT_EQ(Notes(), (Strings{"begin (500, 270)", "drag (500, 270)", "drag (520, 270)", "drag (540, 270)",
                                "end (540, 270)"}));
    EXPECT_EQ(_transferer->calls, 5);
}

// The filter closes after the first move, so the two later drags and the end are refused even
// though the begin passed.
TEST_F(DragTest, EachEventIsFilteredOnItsOwn) {
    DragRight(3, [&] { _filter->SetCondition(false); });
    EXPECT_EQ(Notes(), (Strings{"begin (500, 270)", "drag (500, 270)"}));
    EXPECT_EQ(_transferer->calls, 2) << "a refused event does not reach the converter";
}

}  // namespace
}  // namespace CoreFramework::DragModule
