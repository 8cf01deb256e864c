/*
 * Checks the small components that pass values, signals and zones between drag objects. The
 * transmitters' events are wired to a recorder object, so their output is read back as text notes
 * in the order raised. Signals are counted by listeners added to the bus, and errors and warnings
 * through a log capture. All helpers sit on one object, which the fixture looks up once after
 * loading.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/testing/LogCapture.h"
#include "framework/signals/Bus.h"
#include "game/common/channels/ChannelsTypes.h"
#include "game/common/channels/DragAndDropChannel.h"
#include "game/common/channels/TrayChannel.h"
#include "game/common/drag/BaseDispatcher.h"
#include "game/common/drag/DragTypes.h"
#include "game/common/drag/DragZoneAssigner.h"
#include "game/common/drag/InDragZonePositionClamper.h"
#include "game/common/drag/PointerEventDataHolder.h"
#include "game/common/drag/PointerEventDataTransmitter.h"
#include "game/common/drag/Vector2OffsetTransmitter.h"
#include "game/common/drag/Vector2TransmitterWithCache.h"
#include "gameplay/GameplayTypes.h"
#include "gameplay/testing/SceneFixture.h"

namespace Curova::DragAndDrop {
namespace {

using Engine::GameObject;
using Engine::Vector2;
using Quen::SimpleIoC::Modules::Signals::Bus;
using Strings = std::vector<std::string>;

// Loads one scene with the helpers, an empty zone and a clamper that has no zone.
class DragHelpersTest : public Gameplay::Testing::SceneFixture {
protected:
    DragHelpersTest() {
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
        Gameplay::RegisterGameplayTypes(registry);
        Channels::RegisterChannelsTypes(registry);
        RegisterDragTypes(registry);
        // NoteCall wires an event to the "got" recorder, so a raised (3, 4) is noted as "got (3,
        // 4)".
        Load(R"({"objects": [)" + RecorderObject("got") + R"(,
            {"id": "zone", "name": "Zone", "components": [{"type": "Curova.DragAndDrop.DragZones.DragZoneBounds"}]},
            {"name": "Helpers", "components": [
              {"type": "Curova.DragAndDrop.PointerEventDataHolder"},
              {"type": "Curova.DragAndDrop.PointerEventDataTransmitter", "_eventData": "#helpers/Curova.DragAndDrop.PointerEventDataHolder",
               "_transmitted": )" + NoteCall("got") + R"(},
              {"type": "Curova.DragAndDrop.Vector2TransmitterWithCache", "_transmitted": )" + NoteCall("got") + R"(},
              {"type": "DragOffsetSystem.Core.Vector2OffsetTransmitter", "_offsetType": "LeftDown", "_offsetMultiplier": 2,
               "_positionTransmitted": )" + NoteCall("got") + R"(},
              {"type": "Curova.Common.Dispatchers.ForceReturnToTrayDispatcher"},
              {"type": "Curova.Common.Dispatchers.HideTrayDispatcher"},
              {"type": "Curova.DragAndDrop.DragZones.DragZoneAssigner", "_dragZone": "#zone/Curova.DragAndDrop.DragZones.DragZoneBounds"}],
             "id": "helpers"},
            {"name": "Napkin", "components": [{"type": "Curova.DragAndDrop.InDragZonePositionClamper"}]}
        ]})");
        // Looked up only after Load, which creates the object.
        _helpers = GameObject::Find("Helpers");
    }
    template <class T>
    T& Helper() {
        return *_helpers->GetComponent<T>();
    }

    // Members are built before the constructor body runs, so the capture already exists when the
    // scene loads.
    Engine::Testing::LogCapture _log;
    GameObject* _helpers = nullptr;
};

TEST_F(DragHelpersTest, TransmittersPassOnWhatTheyHoldOrAreGiven) {
    Helper<PointerEventDataTransmitter>().Transmit();
    EXPECT_TRUE(Notes().empty()) << "no record held, nothing raised";
    // Setting null is reported as an error, and the exact message is part of what is checked.
    Helper<PointerEventDataHolder>().SetPointerEventData(nullptr);
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error, "PointerEventDataHolder : try to set null."), 1);

    // Before anything is cached this raises (0, 0), unlike the event data transmitter above, which
    // stays silent without a record.
    Helper<Vector2TransmitterWithCache>().Transmit();
    Helper<Vector2TransmitterWithCache>().CacheVector2({3, 4});
    Helper<Vector2TransmitterWithCache>().Transmit();
    // LeftDown is (-1, -1); times 2 and added to (1, 1) it gives (-1, -1).
    Helper<DragOffsetSystem::Core::Vector2OffsetTransmitter>().Transmit({1, 1});
    EXPECT_EQ(Notes(), (Strings{"got (0, 0)", "got (3, 4)", "got (-1, -1)"}));
}

TEST_F(DragHelpersTest, DispatchersSendTheTraySignals) {
    int forced = 0;
    int hidden = 0;
    // The listeners are kept in variables because the same ones are needed again to remove them.
    const auto countForced = Engine::Listener<>::Of([&forced] { ++forced; });
    const auto countHidden = Engine::Listener<>::Of([&hidden] { ++hidden; });
    auto& force = Bus::GetChannel<DragAndDropChannel>().GetSignal<DragAndDropChannel::ForceReturnToTray>();
    auto& hide = Bus::GetChannel<Tray::TrayChannel>().GetSignal<Tray::TrayChannel::HideTraySignal>();
    force.AddListener(countForced);
    hide.AddListener(countHidden);
    Helper<Common::Dispatchers::ForceReturnToTrayDispatcher>().Dispatch();
    Helper<Common::Dispatchers::HideTrayDispatcher>().Dispatch();
    Helper<Common::Dispatchers::HideTrayDispatcher>().Dispatch();
    // The lambdas hold references to this test's local counters, so the listeners come off before
    // those go out of scope.
    force.RemoveListener(countForced);
    hide.RemoveListener(countHidden);
    EXPECT_EQ(forced, 1);
    // Two calls give two signals: repeated dispatches are not merged.
    EXPECT_EQ(hidden, 2);
}

// The clamper starts without a zone, so its answer changes only through Assign, and the object
// "Zone" serves as one that carries no clamper.
TEST_F(DragHelpersTest, TheAssignerGivesSpawnedClampersItsZoneAndWarnsForOthers) {
    auto& clamper = *GameObject::Find("Napkin")->GetComponent<InDragZonePositionClamper>();
    EXPECT_EQ(clamper.Transfer({9, 9}), Vector2(999, 999)) << "no zone yet";
    Helper<DragZones::DragZoneAssigner>().Assign(GameObject::Find("Napkin"));
    // The assigned zone has no bounds set in the scene, so it has no extent around (0, 0) and both
    // axes of (9, 9) are cut to 0.
    EXPECT_EQ(clamper.Transfer({9, 9}), Vector2(0, 0)) << "the empty zone pins it to its centre";
    Helper<DragZones::DragZoneAssigner>().Assign(GameObject::Find("Zone"));
    // Counts warnings of any text, so the successful Assign above must not have logged one; the
    // dump shows the log on failure.
    EXPECT_EQ(_log.Count(Engine::LogLevel::Warning), 1) << _log.Dump();
}

}  // namespace
}  // namespace Curova::DragAndDrop
