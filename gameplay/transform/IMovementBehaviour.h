#pragma once

namespace CoreFramework::TransformModule::PositionDisplacement {

// A motion that runs from Begin until End.
class IMovementBehaviour {
public:
    virtual ~IMovementBehaviour() = default;
    virtual void Begin() = 0;
    virtual void End() = 0;
};

}  // namespace CoreFramework::TransformModule::PositionDisplacement
