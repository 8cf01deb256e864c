#pragma once

namespace CoreFramework::TransformModule::PositionDisplacement {

// Takes new settings for a motion or a clamp.
template <class T>
class IMovementDataChanger {
public:
    virtual ~IMovementDataChanger() = default;
    virtual void ChangeData(T changedData) = 0;
};

}  // namespace CoreFramework::TransformModule::PositionDisplacement
