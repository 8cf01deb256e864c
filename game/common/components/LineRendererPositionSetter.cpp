/*
 * Copies the positions of a list of transforms into a line renderer, both once per frame and at
 * once when the list is replaced. Both paths end in Apply, which relies on its callers to have
 * checked the line.
 */
#include "game/common/components/LineRendererPositionSetter.h"

#include "engine/data/TypeBuilder.h"

namespace Curova::Common {

void LineRendererPositionSetter::Reflect(Engine::TypeBuilder<LineRendererPositionSetter>& t) {
    t.Field("_lineRenderer", &LineRendererPositionSetter::_lineRenderer)
        .Field("_transformPoints", &LineRendererPositionSetter::_transformPoints);
}

void LineRendererPositionSetter::LateUpdate() {
    // An empty list leaves the line as it is here, whereas SetValue with an empty list sets its
    // point count to 0.
    if (_lineRenderer && !_transformPoints.empty()) Apply();
}

void LineRendererPositionSetter::SetValue(const std::vector<Engine::Transform*>& points) {
    _transformPoints.assign(points.begin(), points.end());
    if (_lineRenderer) Apply();
}

// Points are written one by one into the line's list, so a steady line allocates nothing.
void LineRendererPositionSetter::Apply() {
    Engine::LineRenderer& line = *_lineRenderer;
    const int count = static_cast<int>(_transformPoints.size());
    if (line.positionCount() != count) line.SetPositionCount(count);
    for (int i = 0; i < count; ++i) {
        const Engine::Transform* point = _transformPoints[static_cast<std::size_t>(i)].Get();
        // An empty slot still fills its index, so later points don't shift: with the middle of
        // three missing, the line passes through the world origin.
        line.SetPosition(i, point != nullptr ? point->position() : Engine::Vector3::zero);
    }
}

}  // namespace Curova::Common
