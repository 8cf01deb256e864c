#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Common {

// Keeps a line through points that move: after every frame's updates the line's points are the
// world positions of _transformPoints (when a line and at least one point are set). SetValue
// replaces the points.
class LineRendererPositionSetter : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<LineRendererPositionSetter>& t);

    void LateUpdate() override;
    void SetValue(const std::vector<Engine::Transform*>& points);

private:
    void Apply();

    Engine::Ref<Engine::LineRenderer> _lineRenderer;
    std::vector<Engine::Ref<Engine::Transform>> _transformPoints;
};

}  // namespace Curova::Common
