/*
 * Repoints chosen corners of a rectangle renderer to other transforms in one call. The renderer
 * keeps the references and reads their positions in its next LateUpdate, so the band goes on
 * following the new transforms after the call.
 */
#include "game/common/motion/RectangleRendererTransformsSetter.h"

#include "engine/data/TypeBuilder.h"

namespace Curova::Common::RectangleRenderer {

void RectangleRendererTransformsSetter::Reflect(Engine::TypeBuilder<RectangleRendererTransformsSetter>& t) {
    t.Field("_rectangleRenderer", &RectangleRendererTransformsSetter::_rectangleRenderer)
        .Field("_setTransform1", &RectangleRendererTransformsSetter::_setTransform1)
        .Field("_setTransform2", &RectangleRendererTransformsSetter::_setTransform2)
        .Field("_setTransform3", &RectangleRendererTransformsSetter::_setTransform3)
        .Field("_setTransform4", &RectangleRendererTransformsSetter::_setTransform4)
        .Field("_transformPoint1", &RectangleRendererTransformsSetter::_transformPoint1)
        .Field("_transformPoint2", &RectangleRendererTransformsSetter::_transformPoint2)
        .Field("_transformPoint3", &RectangleRendererTransformsSetter::_transformPoint3)
        .Field("_transformPoint4", &RectangleRendererTransformsSetter::_transformPoint4)
        .Method("SetTransforms", &RectangleRendererTransformsSetter::SetTransforms);
}

void RectangleRendererTransformsSetter::SetTransforms() {
    RectangleRenderer* renderer = _rectangleRenderer.Get();
    if (renderer == nullptr) return;
    // The flag decides, not the reference. A set flag with an empty reference passes null, which
    // moves that corner to the world origin; a clear flag leaves the renderer's corner as it was,
    // even if a transform is filled in here.
    if (_setTransform1) renderer->SetTransformPoint1(_transformPoint1.Get());
    if (_setTransform2) renderer->SetTransformPoint2(_transformPoint2.Get());
    if (_setTransform3) renderer->SetTransformPoint3(_transformPoint3.Get());
    if (_setTransform4) renderer->SetTransformPoint4(_transformPoint4.Get());
}

}  // namespace Curova::Common::RectangleRenderer
