/*
 * Fills a type registry with the transform module's data types and components, each paired with a
 * dotted text name. The names follow the C++ namespaces with dots in place of the double colons,
 * so a type under CoreFramework::TransformModule gets the prefix CoreFramework.TransformModule,
 * while the three types in the global TransformModule namespace have no CoreFramework in theirs.
 * The work is one straight run of Register calls with no condition or return value, so the
 * caller's registry is the only state touched. A new type needs its header included here and a
 * call of its own.
 */
#include "gameplay/transform/TransformTypes.h"

#include "engine/data/TypeRegistry.h"
#include "gameplay/transform/BounceScaler.h"
#include "gameplay/transform/BoundsData.h"
#include "gameplay/transform/BoundsDataChangerProxy.h"
#include "gameplay/transform/CameraSizeScaler.h"
#include "gameplay/transform/CameraSizeSetter.h"
#include "gameplay/transform/ConditionalScroll.h"
#include "gameplay/transform/ConfigureDefaultPositionSetter.h"
#include "gameplay/transform/ConfigureGridPositions.h"
#include "gameplay/transform/ConfigurePositionByDistance.h"
#include "gameplay/transform/ConfigurePositionByPoints.h"
#include "gameplay/transform/ConfigurePositionInBounds.h"
#include "gameplay/transform/ConfigureRotationByValues.h"
#include "gameplay/transform/DirectionMover.h"
#include "gameplay/transform/DurationData.h"
#include "gameplay/transform/DurationlyVector3Array.h"
#include "gameplay/transform/FingerPositionTracker.h"
#include "gameplay/transform/GridData.h"
#include "gameplay/transform/HorizontalDisplacementFreezer.h"
#include "gameplay/transform/InScreenBoundsByCoordinatePositionClamper.h"
#include "gameplay/transform/InScreenBoundsPositionClamper.h"
#include "gameplay/transform/JumpData.h"
#include "gameplay/transform/Jumper.h"
#include "gameplay/transform/MovementData.h"
#include "gameplay/transform/ObjectPositionRepeater.h"
#include "gameplay/transform/OptimizedSmoothDisplacement.h"
#include "gameplay/transform/OutOfBoundsDirectionCalculator.h"
#include "gameplay/transform/ParentSetter.h"
#include "gameplay/transform/PositionSetter.h"
#include "gameplay/transform/RepeatPositionData.h"
#include "gameplay/transform/ScaleData.h"
#include "gameplay/transform/ScaleSetter.h"
#include "gameplay/transform/ScreenPositionClamper.h"
#include "gameplay/transform/ScrollDirectionMovement.h"
#include "gameplay/transform/ScrollableData.h"
#include "gameplay/transform/ScrollableObject.h"
#include "gameplay/transform/SequenceData.h"
#include "gameplay/transform/SequencedMover.h"
#include "gameplay/transform/SequencedOffsetMover.h"
#include "gameplay/transform/SequencedRectMover.h"
#include "gameplay/transform/SequencedRotator.h"
#include "gameplay/transform/SimpleBoundsPositionClamper.h"
#include "gameplay/transform/SimpleJump.h"
#include "gameplay/transform/SmoothDisplacement.h"
#include "gameplay/transform/TextureMovementData.h"
#include "gameplay/transform/TextureMover.h"
#include "gameplay/transform/TransformPositionPointDispatcher.h"
#include "gameplay/transform/TransformPositionTransmitter.h"
#include "gameplay/transform/VerticalDisplacementFreezer.h"

namespace CoreFramework::TransformModule {

// The registry is taken by reference and filled in place; the header only forward-declares it, so
// including that header does not pull in the registry's definition.
void RegisterTransformTypes(Engine::TypeRegistry& registry) {
    // The compiler does not tie the text to the type: renaming or moving a class leaves its string
    // as it was, and a slip in the string still builds. Type and text therefore have to be
    // compared by eye when either is edited.
    registry.Register<Datas::DurationData>("CoreFramework.TransformModule.Datas.DurationData");
    registry.Register<Datas::DurationlyVector3Array>(
        "CoreFramework.TransformModule.Datas.DurationlyVector3Array");
    registry.Register<Datas::SequenceData>("CoreFramework.TransformModule.Datas.SequenceData");
    // PositionDisplacement::Datas is a namespace apart from the Datas used just above, and Scaling
    // and ScrollableObjects have a Datas of their own too. The full path in the text keeps types
    // from these namespaces distinct even where their short names could coincide.
    registry.Register<PositionDisplacement::Datas::JumpData>(
        "CoreFramework.TransformModule.PositionDisplacement.Datas.JumpData");
    registry.Register<PositionDisplacement::Datas::MovementData>(
        "CoreFramework.TransformModule.PositionDisplacement.Datas.MovementData");
    registry.Register<PositionDisplacement::Datas::TextureMovementData>(
        "CoreFramework.TransformModule.PositionDisplacement.Datas.TextureMovementData");
    registry.Register<PositionDisplacement::Datas::RepeatPositionData>(
        "CoreFramework.TransformModule.PositionDisplacement.Datas.RepeatPositionData");
    registry.Register<PositionDisplacement::Datas::GridData>(
        "CoreFramework.TransformModule.PositionDisplacement.Datas.GridData");
    registry.Register<PositionDisplacement::Datas::BoundsData>(
        "CoreFramework.TransformModule.PositionDisplacement.Datas.BoundsData");
    // The leading :: is required. Inside CoreFramework::TransformModule a plain TransformModule
    // would be looked up from the inside out and found as CoreFramework::TransformModule, so
    // Jumper would be sought in the wrong namespace. The text likewise starts at TransformModule,
    // without CoreFramework.
    registry.Register<::TransformModule::PositionDisplacement::Jumper>(
        "TransformModule.PositionDisplacement.Jumper");
    registry.Register<::TransformModule::PositionDisplacement::SimpleJump>(
        "TransformModule.PositionDisplacement.SimpleJump");
    // From here the types are back in the enclosing namespace, so PositionDisplacement resolves
    // without a leading :: and the text has its CoreFramework prefix again.
    registry.Register<PositionDisplacement::SequencedMover>(
        "CoreFramework.TransformModule.PositionDisplacement.SequencedMover");
    registry.Register<PositionDisplacement::SequencedOffsetMover>(
        "CoreFramework.TransformModule.PositionDisplacement.SequencedOffsetMover");
    registry.Register<PositionDisplacement::SequencedRectMover>(
        "CoreFramework.TransformModule.PositionDisplacement.SequencedRectMover");
    registry.Register<PositionDisplacement::DirectionMover>(
        "CoreFramework.TransformModule.PositionDisplacement.DirectionMover");
    registry.Register<PositionDisplacement::TextureMover>(
        "CoreFramework.TransformModule.PositionDisplacement.TextureMover");
    registry.Register<PositionDisplacement::ObjectPositionRepeater>(
        "CoreFramework.TransformModule.PositionDisplacement.ObjectPositionRepeater");
    // The scaling types sit beside PositionDisplacement, not under it, so their text has Scaling
    // directly after TransformModule.
    registry.Register<Scaling::Datas::ScaleData>("CoreFramework.TransformModule.Scaling.Datas.ScaleData");
    registry.Register<Scaling::BounceScaler>("CoreFramework.TransformModule.Scaling.BounceScaler");
    registry.Register<Scaling::CameraSizeScaler>("CoreFramework.TransformModule.Scaling.CameraSizeScaler");
    registry.Register<Scaling::CameraSizeSetter>("CoreFramework.TransformModule.Scaling.CameraSizeSetter");
    registry.Register<Scaling::ScaleSetter>("CoreFramework.TransformModule.Scaling.ScaleSetter");
    registry.Register<Rotations::SequencedRotator>(
        "CoreFramework.TransformModule.Rotations.SequencedRotator");
    registry.Register<Rotations::ConfigureRotationByValues>(
        "CoreFramework.TransformModule.Rotations.ConfigureRotationByValues");
    // The two literals are adjacent, so the compiler joins them into one string with nothing
    // between them. The dot that closes the first is the separator: without it the name would end
    // in TransformPositionConfiguratorsConfigureDefaultPositionSetter. The next three
    // configurators are split the same way.
    registry.Register<PositionDisplacement::TransformPositionConfigurators::ConfigureDefaultPositionSetter>(
        "CoreFramework.TransformModule.PositionDisplacement.TransformPositionConfigurators."
        "ConfigureDefaultPositionSetter");
    registry.Register<PositionDisplacement::TransformPositionConfigurators::ConfigurePositionByDistance>(
        "CoreFramework.TransformModule.PositionDisplacement.TransformPositionConfigurators."
        "ConfigurePositionByDistance");
    registry.Register<PositionDisplacement::TransformPositionConfigurators::ConfigurePositionByPoints>(
        "CoreFramework.TransformModule.PositionDisplacement.TransformPositionConfigurators."
        "ConfigurePositionByPoints");
    registry.Register<PositionDisplacement::TransformPositionConfigurators::ConfigurePositionInBounds>(
        "CoreFramework.TransformModule.PositionDisplacement.TransformPositionConfigurators."
        "ConfigurePositionInBounds");
    // This configurator lives in the global TransformModule tree, unlike its four neighbours
    // above, so it takes the leading :: and a text without CoreFramework. Copying the prefix from
    // those entries would give it a name that does not match its namespace.
    registry.Register<
        ::TransformModule::PositionDisplacement::TransformPositionConfigurators::ConfigureGridPositions>(
        "TransformModule.PositionDisplacement.TransformPositionConfigurators.ConfigureGridPositions");
    // ParentSetterConfigure is a namespace directly under TransformModule and ParentSetter the
    // type in it, so both appear in the text.
    registry.Register<ParentSetterConfigure::ParentSetter>(
        "CoreFramework.TransformModule.ParentSetterConfigure.ParentSetter");
    registry.Register<PositionDisplacement::PositionSetter>(
        "CoreFramework.TransformModule.PositionDisplacement.PositionSetter");
    registry.Register<PositionDisplacement::SmoothDisplacement>(
        "CoreFramework.TransformModule.PositionDisplacement.SmoothDisplacement");
    registry.Register<PositionDisplacement::OptimizedSmoothDisplacement>(
        "CoreFramework.TransformModule.PositionDisplacement.OptimizedSmoothDisplacement");
    registry.Register<PositionDisplacement::HorizontalDisplacementFreezer>(
        "CoreFramework.TransformModule.PositionDisplacement.HorizontalDisplacementFreezer");
    // The y this component holds is not among its reflected members; it is read from the object
    // when it wakes.
    registry.Register<PositionDisplacement::VerticalDisplacementFreezer>(
        "CoreFramework.TransformModule.PositionDisplacement.VerticalDisplacementFreezer");
    registry.Register<PositionDisplacement::InScreenBoundsPositionClamper>(
        "CoreFramework.TransformModule.PositionDisplacement.InScreenBoundsPositionClamper");
    registry.Register<PositionDisplacement::SimpleBoundsPositionClamper>(
        "CoreFramework.TransformModule.PositionDisplacement.SimpleBoundsPositionClamper");
    registry.Register<PositionDisplacement::ScreenPositionClamper>(
        "CoreFramework.TransformModule.PositionDisplacement.ScreenPositionClamper");
    registry.Register<PositionDisplacement::InScreenBoundsByCoordinatePositionClamper>(
        "CoreFramework.TransformModule.PositionDisplacement.InScreenBoundsByCoordinatePositionClamper");
    registry.Register<PositionDisplacement::OutOfBoundsDirectionCalculator>(
        "CoreFramework.TransformModule.PositionDisplacement.OutOfBoundsDirectionCalculator");
    registry.Register<PositionDisplacement::ConditionalScroll>(
        "CoreFramework.TransformModule.PositionDisplacement.ConditionalScroll");
    registry.Register<PositionDisplacement::ScrollDirectionMovement>(
        "CoreFramework.TransformModule.PositionDisplacement.ScrollDirectionMovement");
    registry.Register<PositionDisplacement::BoundsDataChangerProxy>(
        "CoreFramework.TransformModule.PositionDisplacement.BoundsDataChangerProxy");
    // The two position senders differ in their source: this one is handed a transform per call or
    // uses its own object, while the dispatcher below keeps a reference in a reflected field.
    registry.Register<PositionDisplacement::TransformPositionTransmitter>(
        "CoreFramework.TransformModule.PositionDisplacement.TransformPositionTransmitter");
    registry.Register<PositionDisplacement::TransformPositionPointDispatcher>(
        "CoreFramework.TransformModule.PositionDisplacement.TransformPositionPointDispatcher");
    // The data type and the two components that follow share the ScrollableObjects namespace, but
    // the data sits one level deeper in Datas, which the text repeats as an extra segment.
    registry.Register<ScrollableObjects::Datas::ScrollableData>(
        "CoreFramework.TransformModule.ScrollableObjects.Datas.ScrollableData");
    registry.Register<ScrollableObjects::ScrollableObject>(
        "CoreFramework.TransformModule.ScrollableObjects.ScrollableObject");
    registry.Register<ScrollableObjects::FingerPositionTracker>(
        "CoreFramework.TransformModule.ScrollableObjects.FingerPositionTracker");
}

}  // namespace CoreFramework::TransformModule
