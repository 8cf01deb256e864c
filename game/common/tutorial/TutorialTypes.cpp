/*
 * Gives the tutorial components, data types and two enums the text names by which scene and prefab
 * data refer to them. One function does all the work on the registry it is handed, building most
 * names from a few shared prefixes. It has to run before any data naming these types is loaded, as
 * the finger test's fixture does in its constructor.
 */
#include "game/common/tutorial/TutorialTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/common/tutorial/BaseHintPointDispatcher.h"
#include "game/common/tutorial/BeginShownHintIdListener.h"
#include "game/common/tutorial/CameraSizeMultiplier.h"
#include "game/common/tutorial/CounterContainer.h"
#include "game/common/tutorial/CountersMaxValueSetter.h"
#include "game/common/tutorial/HideBaseBehaviour.h"
#include "game/common/tutorial/HideHandler.h"
#include "game/common/tutorial/HintCounterData.h"
#include "game/common/tutorial/HintProvider.h"
#include "game/common/tutorial/MoverToPosition.h"
#include "game/common/tutorial/MoverToTargetAsync.h"
#include "game/common/tutorial/PathHolder.h"
#include "game/common/tutorial/PositionsDispatcher.h"
#include "game/common/tutorial/PositionsSequence.h"
#include "game/common/tutorial/PositionsSequenceMover.h"
#include "game/common/tutorial/RandomSpeedDirectionMovement.h"
#include "game/common/tutorial/RemoveIdSignalDispatcher.h"
#include "game/common/tutorial/ScaleMultiplier.h"
#include "game/common/tutorial/SceneObjectHintPointDispatcher.h"
#include "game/common/tutorial/ShowDragBehaviour.h"
#include "game/common/tutorial/ShowHandler.h"
#include "game/common/tutorial/ShowTapBehaviour.h"

namespace Curova::Tutorial {

// The finger test's fixture calls this for each of its tests on the shared registry, so it can run
// several times in one process with the same names.
void RegisterTutorialTypes(Engine::TypeRegistry& registry) {
    // Each prefix ends in a dot, so a type's own name is simply appended: ns + "CounterContainer"
    // gives "Curova.Tutorial.CounterContainer".
    const std::string ns = "Curova.Tutorial.";
    registry.Register<BaseHintPointDispatcher>(ns + "BaseHintPointDispatcher");
    registry.Register<SceneObjectHintPointDispatcher>(ns + "SceneObjectHintPointDispatcher");
    registry.Register<BeginShownHintIdListener>(ns + "BeginShownHintIdListener");
    registry.Register<RemoveIdSignalDispatcher>(ns + "RemoveIdSignalDispatcher");

    // Built from ns, so a change to that prefix also moves the names of the hint types and the
    // movers.
    const std::string hint = ns + "Hint.";
    using Hint::HintBehaviourType;
    using Hint::HintCounterType;
    // Pairs the text for a value with the value itself, so a new enumerator needs a row here
    // before data can name it.
    registry.RegisterEnum<HintBehaviourType>({{"None", HintBehaviourType::None},
                                              {"Drag", HintBehaviourType::Drag},
                                              {"Tap", HintBehaviourType::Tap}});
    registry.RegisterEnum<HintCounterType>(
        {{"ShowTimes", HintCounterType::ShowTimes}, {"WrongActions", HintCounterType::WrongActions}});
    // The text repeats the type's spelling letter for letter, and data has to match it.
    registry.Register<Hint::Beheivours>(hint + "Beheivours");
    registry.Register<Hint::HintProvider>(hint + "HintProvider");
    registry.Register<Hint::ShowHandler>(hint + "ShowHandler");
    registry.Register<Hint::HideHandler>(hint + "HideHandler");
    registry.Register<Hint::ShowDragBehaviour>(hint + "ShowDragBehaviour");
    registry.Register<Hint::ShowTapBehaviour>(hint + "ShowTapBehaviour");
    registry.Register<Hint::HideBaseBehaviour>(hint + "HideBaseBehaviour");
    registry.Register<Hint::CountersMaxValueSetter>(hint + "CountersMaxValueSetter");
    // Written out in full because its namespace lies outside Curova.Tutorial, so ns does not
    // apply.
    registry.Register<Curova::Hint::Data::HintCounterData>("Curova.Hint.Data.HintCounterData");
    // These two take ns rather than hint, so their names have no "Hint." part although hint types
    // surround them.
    registry.Register<CounterContainer>(ns + "CounterContainer");
    registry.Register<CounterContainerEntry>(ns + "CounterContainerEntry");
    registry.Register<Hint::PathHolder>(hint + "PathHolder");
    registry.Register<Hint::PositionsSequence>(hint + "PositionsSequence");
    registry.Register<Hint::PositionsDispatcher>(hint + "PositionsDispatcher");

    // Gives names such as "Curova.Tutorial.Movers.MoverToPosition".
    const std::string movers = ns + "Movers.";
    registry.Register<Movers::MoverToPosition>(movers + "MoverToPosition");
    registry.Register<Movers::MoverToTargetAsync>(movers + "MoverToTargetAsync");
    registry.Register<Movers::PositionsSequenceMover>(movers + "PositionsSequenceMover");
    registry.Register<Movers::RandomSpeedDirectionMovement>(movers + "RandomSpeedDirectionMovement");
    // The scalers have no prefix variable of their own; the middle part is written in both lines
    // and has to stay the same in the two.
    registry.Register<Scalers::CameraSizeMultiplier>(ns + "Scalers.CameraSizeMultiplier");
    registry.Register<Scalers::ScaleMultiplier>(ns + "Scalers.ScaleMultiplier");
}

}  // namespace Curova::Tutorial
