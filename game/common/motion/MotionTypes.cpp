/*
 * Binds C++ classes and enums to the string names by which scene data refers to them. One call
 * fills the registry it is given and keeps no state of its own, so it has to run before any scene
 * that uses these names is loaded, as the rectangle and focus test does in its constructor. The
 * names are plain text with no compile-time link to the classes, so renaming a class here leaves
 * existing data working, while changing a string breaks the data that spells it.
 */
#include "game/common/motion/MotionTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/common/motion/CameraFocuser.h"
#include "game/common/motion/ClampedJumpData.h"
#include "game/common/motion/ClampedJumper.h"
#include "game/common/motion/ConfigureDefaultRotation.h"
#include "game/common/motion/ConfigurePositionByTransform.h"
#include "game/common/motion/FocusTarget.h"
#include "game/common/motion/RectangleColorSetter.h"
#include "game/common/motion/RectangleRenderer.h"
#include "game/common/motion/RectangleRendererAlphaChannelProxy.h"
#include "game/common/motion/RectangleRendererColorProxy.h"
#include "game/common/motion/RectangleRendererTransformsSetter.h"
#include "game/common/motion/RotationSetter.h"
#include "game/common/motion/RotatorToTarget.h"
#include "game/common/motion/RotatorToTargetData.h"
#include "game/common/motion/SimpleJumper.h"
#include "game/common/motion/ToStartPositionMover.h"
#include "game/common/motion/TransformValueSwapper.h"
#include "game/common/motion/Vector2OffsetAdder.h"

namespace Curova::Common {

void RegisterMotionTypes(Engine::TypeRegistry& registry) {
    // A std::string rather than a bare literal, because + cannot join two string literals; ns +
    // "SimpleJumper" gives "Curova.Common.SimpleJumper".
    const std::string ns = "Curova.Common.";
    registry.Register<Data::ClampedJumpData>(ns + "Data.ClampedJumpData");
    registry.Register<Data::RotatorToTargetData>(ns + "Data.RotatorToTargetData");
    registry.Register<ClampedJumper>(ns + "ClampedJumper");
    registry.Register<SimpleJumper>(ns + "SimpleJumper");
    registry.Register<RotatorToTarget>(ns + "RotatorToTarget");
    registry.Register<RotationSetter>(ns + "RotationSetter");
    registry.Register<ToStartPositionMover>(ns + "ToStartPositionMover");
    registry.Register<Vector2OffsetAdder>(ns + "Vector2OffsetAdder");
    registry.Register<TransformModule::ConfigureDefaultRotation>(ns + "TransformModule.ConfigureDefaultRotation");
    registry.Register<TransformModule::ConfigurePositionByTransform>(ns + "TransformModule.ConfigurePositionByTransform");

    using ::Common::TransformValueType;
    using ::Common::Vector3CoordsType;
    // Enum values are paired with their names by hand, so a new enumerator stays unknown to the
    // registry until it is added to the list here.
    registry.RegisterEnum<TransformValueType>(
        {{"Position", TransformValueType::Position}, {"Rotation", TransformValueType::Rotation}, {"Scale", TransformValueType::Scale}});
    registry.RegisterEnum<Vector3CoordsType>({{"XCoord", Vector3CoordsType::XCoord},
                                              {"YCoord", Vector3CoordsType::YCoord},
                                              {"ZCoord", Vector3CoordsType::ZCoord},
                                              {"All", Vector3CoordsType::All}});
    registry.Register<::Common::TransformValueSwapper>("Common.TransformValueSwapper");

    // The prefix ends in the same word as the first class below, so that class is registered as
    // "Curova.Common.RectangleRenderer.RectangleRenderer", with the word twice.
    const std::string rectangle = ns + "RectangleRenderer.";
    registry.Register<RectangleRenderer::RectangleRenderer>(rectangle + "RectangleRenderer");
    registry.Register<RectangleRenderer::RectangleRendererTransformsSetter>(rectangle + "RectangleRendererTransformsSetter");
    registry.Register<RectangleRenderer::RectangleRendererAlphaChannelProxy>(rectangle + "RectangleRendererAlphaChannelProxy");
    registry.Register<RectangleRenderer::RectangleRendererColorProxy>(rectangle + "RectangleRendererColorProxy");
    registry.Register<RectangleRenderer::RectangleColorSetter>(rectangle + "RectangleColorSetter");

    // Spelled in full because these names sit under "Curova.CameraFocus." and not under the ns
    // prefix.
    registry.Register<CameraFocus::CameraFocuser>("Curova.CameraFocus.CameraFocuser");
    registry.Register<CameraFocus::FocusTarget>("Curova.CameraFocus.FocusTarget");
}

}  // namespace Curova::Common
