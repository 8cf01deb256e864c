#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "gameplay/transform/IPositionSetter.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::DragAndDrop {

// Moves its object to a position but keeps its local x within limits and its local y where it
// was at start. With _forbidNegative the local x only ever grows (a ratchet), with
// _forbidPositive it only shrinks; with both it cannot move along x.
class LocalXAxisClamper : public Engine::Behaviour,
                          public CoreFramework::TransformModule::PositionDisplacement::IPositionSetter {
public:
    static void Reflect(Engine::TypeBuilder<LocalXAxisClamper>& t);

    void Start() override;
    void SetPosition(Engine::Vector2 position) override;
    void SetPosition(Engine::Vector2 position, float min, float max);

private:
    bool _forbidPositive = false;
    bool _forbidNegative = false;
    float _minPosition = 0;
    float _maxPosition = 0;
    float _initPositionY = 0;
    float _lastPositionX = 0;
};

}  // namespace Curova::DragAndDrop
