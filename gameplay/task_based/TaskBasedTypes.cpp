/*
 * Enters the classes of the module into the type registry, each under the full dotted name by
 * which content refers to it. Classes are entered one by one, while the signal channel and its
 * signals go through helpers of the signals module. The names are spelled out as strings and are
 * independent of the C++ names, so they must stay stable as long as content uses them.
 */
#include "gameplay/task_based/TaskBasedTypes.h"

#include <string>

#include "engine/data/TypeRegistry.h"
#include "framework/signals/SignalTypes.h"
#include "gameplay/task_based/ActionsPurposeData.h"
#include "gameplay/task_based/AnyCompletedPurposeOrderModifier.h"
#include "gameplay/task_based/BaseGameplayData.h"
#include "gameplay/task_based/BaseTaskData.h"
#include "gameplay/task_based/ByVisualIdentifierProvider.h"
#include "gameplay/task_based/ByVisualIdentifiersProvider.h"
#include "gameplay/task_based/DefaultPurposeOrderModifier.h"
#include "gameplay/task_based/DefaultTaskObtainCondition.h"
#include "gameplay/task_based/Detail/BaseTaskVisualizationHandler.h"
#include "gameplay/task_based/DynamicPurposeOrderModifier.h"
#include "gameplay/task_based/IdentifiersData.h"
#include "gameplay/task_based/MatchByIdentifiers.h"
#include "gameplay/task_based/ObjectIdentifier.h"
#include "gameplay/task_based/ObjectIdentifierData.h"
#include "gameplay/task_based/ParallelPlaybackAsync.h"
#include "gameplay/task_based/RepeatableSequencedPurposeOrderModifier.h"
#include "gameplay/task_based/SequencedPurposeOrderModifier.h"
#include "gameplay/task_based/SequentialPlaybackAsync.h"
#include "gameplay/task_based/SingleTaskVisualizationHandler.h"
#include "gameplay/task_based/TBGChannel.h"
#include "gameplay/task_based/TaskAction.h"
#include "gameplay/task_based/TaskActionCollection.h"
#include "gameplay/task_based/TaskActionInvoker.h"
#include "gameplay/task_based/TaskActionPurposeCollection.h"
#include "gameplay/task_based/TaskActionVisualizer.h"
#include "gameplay/task_based/TaskDataCollection.h"
#include "gameplay/task_based/TaskDataCollectionShuffled.h"
#include "gameplay/task_based/TaskHandler.h"
#include "gameplay/task_based/TaskObtainCondition.h"
#include "gameplay/task_based/TaskPurpose.h"
#include "gameplay/task_based/TaskVisualIdentifierProvider.h"
#include "gameplay/task_based/TaskVisualizationHandler.h"
#include "gameplay/task_based/VisualBaseGameplayData.h"
#include "gameplay/task_based/VisualIdentifier.h"
#include "gameplay/task_based/VisualIdentifierActionsObserver.h"
#include "gameplay/task_based/VisualIdentifierData.h"
#include "gameplay/task_based/VisualIdentifiersCollection.h"

namespace TaskBasedGameplayFramework {

// Has to run before content that names these types is loaded, since a name can only be resolved
// once it is registered.
void RegisterTaskBasedTypes(Engine::TypeRegistry& registry) {
    using namespace CoreModule;
    // Common prefix of all names below, with dots where C++ writes double colons. For example,
    // adding "Data.TaskAction" gives TaskBasedGameplayFramework.CoreModule.Data.TaskAction.
    const std::string ns = "TaskBasedGameplayFramework.CoreModule.";
    registry.Register<ObjectIdentifier>(ns + "ObjectIdentifier");
    registry.Register<VisualIdentifier>(ns + "VisualIdentifier");
    registry.Register<VisualIdentifiersCollection>(ns + "VisualIdentifiersCollection");
    registry.Register<Data::IdentifiersData>(ns + "Data.IdentifiersData");
    registry.Register<Data::ObjectIdentifierData>(ns + "Data.ObjectIdentifierData");

    // Classes of the nested Data namespace carry the extra "Data." segment. The compiler does not
    // compare the string with the template argument, so a slip in either still builds and puts a
    // class under the wrong name.
    registry.Register<Data::BaseGameplayData>(ns + "Data.BaseGameplayData");
    registry.Register<Data::VisualBaseGameplayData>(ns + "Data.VisualBaseGameplayData");
    registry.Register<Data::VisualIdentifierData>(ns + "Data.VisualIdentifierData");
    registry.Register<Data::TaskPurpose>(ns + "Data.TaskPurpose");
    registry.Register<Data::MatchByIdentifiers>(ns + "Data.MatchByIdentifiers");
    registry.Register<Data::TaskAction>(ns + "Data.TaskAction");
    registry.Register<Data::ActionsPurposeData>(ns + "Data.ActionsPurposeData");
    registry.Register<Data::TaskActionPurposeCollection>(ns + "Data.TaskActionPurposeCollection");
    // Each order modifier needs a name of its own because content chooses one by its type, and a
    // purpose collection then refers to that asset.
    registry.Register<Data::DefaultPurposeOrderModifier>(ns + "Data.DefaultPurposeOrderModifier");
    registry.Register<Data::AnyCompletedPurposeOrderModifier>(ns + "Data.AnyCompletedPurposeOrderModifier");
    registry.Register<Data::SequencedPurposeOrderModifier>(ns + "Data.SequencedPurposeOrderModifier");
    registry.Register<Data::RepeatableSequencedPurposeOrderModifier>(
        ns + "Data.RepeatableSequencedPurposeOrderModifier");
    registry.Register<Data::DynamicPurposeOrderModifier>(ns + "Data.DynamicPurposeOrderModifier");
    registry.Register<Data::TaskObtainCondition>(ns + "Data.TaskObtainCondition");
    registry.Register<Data::DefaultTaskObtainCondition>(ns + "Data.DefaultTaskObtainCondition");
    registry.Register<Data::BaseTaskData>(ns + "Data.BaseTaskData");
    // The plain and the shuffled collection are separate types, so the choice between them is also
    // made by name in content.
    registry.Register<Data::TaskDataCollection>(ns + "Data.TaskDataCollection");
    registry.Register<Data::TaskDataCollectionShuffled>(ns + "Data.TaskDataCollectionShuffled");

    using Quen::SimpleIoC::Modules::Signals::RegisterChannel;
    using Quen::SimpleIoC::Modules::Signals::RegisterSignal;
    using SignalChannels::TBGChannel;
    // The channel's full name is kept because it is also the first part of each signal's name.
    const std::string channel = ns + "SignalChannels.TBGChannel";
    RegisterChannel<TBGChannel>(registry, channel);
    // The signals are structs nested in the channel, and their names are joined with a plus, as
    // .NET writes nested types: the result ends in TBGChannel+TaskActionDone. A dot here would
    // register a different name.
    RegisterSignal<TBGChannel::TaskActionDone>(registry, channel + "+TaskActionDone");
    RegisterSignal<TBGChannel::TaskActionFail>(registry, channel + "+TaskActionFail");
    // This signal carries no data, unlike the other four, yet it is registered in the same way.
    RegisterSignal<TBGChannel::TaskActionQueueCompleted>(registry, channel + "+TaskActionQueueCompleted");
    RegisterSignal<TBGChannel::TaskActionInitialized>(registry, channel + "+TaskActionInitialized");
    RegisterSignal<TBGChannel::TaskActionCompleted>(registry, channel + "+TaskActionCompleted");
    // From here plain registration resumes, and classes that sit directly in CoreModule take the
    // prefix without a further segment.
    registry.Register<TaskHandler>(ns + "TaskHandler");
    registry.Register<TaskActionInvoker>(ns + "TaskActionInvoker");

    registry.Register<TaskVisualIdentifierProvider>(ns + "TaskVisualIdentifierProvider");
    registry.Register<VisualIdentifierActionsObserver>(ns + "VisualIdentifierActionsObserver");
    registry.Register<TaskActionVisualizer>(ns + "TaskActionVisualizer");
    // This class belongs to Data although it stands among the components, so it keeps the "Data."
    // segment.
    registry.Register<Data::TaskActionCollection>(ns + "Data.TaskActionCollection");
    // TaskActionVisualizers is a namespace, one letter away from the component
    // TaskActionVisualizer registered above; the plural belongs in both the type and the string.
    registry.Register<TaskActionVisualizers::ByVisualIdentifierProvider>(
        ns + "TaskActionVisualizers.ByVisualIdentifierProvider");
    registry.Register<TaskActionVisualizers::ByVisualIdentifiersProvider>(
        ns + "TaskActionVisualizers.ByVisualIdentifiersProvider");
    // The base handler has an entry of its own besides the handlers that follow;
    // SingleTaskVisualizationHandler names it as its base when it reflects itself.
    registry.Register<Detail::BaseTaskVisualizationHandler>(ns + "Detail.BaseTaskVisualizationHandler");
    registry.Register<TaskVisualizationHandler>(ns + "TaskVisualizationHandler");
    registry.Register<SingleTaskVisualizationHandler>(ns + "SingleTaskVisualizationHandler");
    registry.Register<SequentialPlaybackAsync>(ns + "SequentialPlaybackAsync");
    // The user-interface variant inherits its playback unchanged, but content that names it needs
    // this separate entry.
    registry.Register<SequentialPlaybackForUIAsync>(ns + "SequentialPlaybackForUIAsync");
    registry.Register<ParallelPlaybackAsync>(ns + "ParallelPlaybackAsync");
}

}  // namespace TaskBasedGameplayFramework
