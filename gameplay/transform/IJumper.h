/*
 * Lets a caller start a jump without knowing its height, length or destination.
 */
#pragma once

namespace CoreFramework::TransformModule::PositionDisplacement {

class IJumper {
public:
    virtual ~IJumper() = default;
    virtual void Jump() = 0;
};

}  // namespace CoreFramework::TransformModule::PositionDisplacement
