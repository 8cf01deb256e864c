#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"
#include "framework/filters/IFilterBehaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Common {

// Tells when a transform crosses a vertical line: the side is right when its world x is greater
// than _xPositionToCompare, else left. The side at start raises nothing; each frame that _filter
// permits (or without one), a change of side raises _onRightSide or _onLeftSide.
class ScreenSideXPositionChecker : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<ScreenSideXPositionChecker>& t);

    void Start() override;
    void Update() override;
    // Mirrors the line to the other side of x 0.
    void SwapPositionToCompare() { _xPositionToCompare = -_xPositionToCompare; }

private:
    bool IsOnRightSide() const;

    Engine::Ref<Engine::Transform> _targetTransform;
    float _xPositionToCompare = 0;
    Engine::Ref<CoreFramework::FiltersModule::IFilterBehaviour> _filter;
    Engine::Event<> _onRightSide;
    Engine::Event<> _onLeftSide;
    bool _isOnRightSide = false;
};

}  // namespace Curova::Common
