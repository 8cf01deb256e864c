/*
 * Places its object at a world position, then corrects the local x and y. Start must run first, as
 * it records the local y to hold and the first x for the one-way limits.
 */
#include "game/common/drag/LocalXAxisClamper.h"

#include "engine/core/Transform.h"
#include "engine/data/TypeBuilder.h"

namespace Curova::DragAndDrop {

void LocalXAxisClamper::Reflect(Engine::TypeBuilder<LocalXAxisClamper>& t) {
    // SetPosition is overloaded, so the cast selects the one-argument version.
    t.Field("_forbidPositive", &LocalXAxisClamper::_forbidPositive)
        .Field("_forbidNegative", &LocalXAxisClamper::_forbidNegative)
        .Field("_minPosition", &LocalXAxisClamper::_minPosition)
        .Field("_maxPosition", &LocalXAxisClamper::_maxPosition)
        .Method("SetPosition", static_cast<void (LocalXAxisClamper::*)(Engine::Vector2)>(&LocalXAxisClamper::SetPosition));
}

void LocalXAxisClamper::Start() {
    const Engine::Vector3 local = transform().localPosition();
    _lastPositionX = local.x;
    _initPositionY = local.y;
}

void LocalXAxisClamper::SetPosition(Engine::Vector2 position) {
    // With _forbidNegative set and a last x of 2, a request for local x 1 gets the minimum 2 and
    // stays there.
    SetPosition(position, _forbidNegative ? _lastPositionX : _minPosition, _forbidPositive ? _lastPositionX : _maxPosition);
}

void LocalXAxisClamper::SetPosition(Engine::Vector2 position, float min, float max) {
    Engine::Transform& self = transform();
    // Setting the world position first lets the transform work out the local x under its parent,
    // which is the value the limits apply to.
    self.SetPosition({position.x, position.y, 0});
    const Engine::Vector3 local = self.localPosition();
    float x = local.x;
    if (x < min) {
        x = min;
    } else if (x > max) {
        x = max;
    }
    self.SetLocalPosition({x, _initPositionY, local.z});
    _lastPositionX = x;
}

}  // namespace Curova::DragAndDrop
