/*
 * Lets a caller apply a scale whose size the implementer decides.
 */
#pragma once

namespace CoreFramework::TransformModule::Scaling {

class IScalingBehaviour {
public:
    virtual ~IScalingBehaviour() = default;
    virtual void SetScale() = 0;
};

}  // namespace CoreFramework::TransformModule::Scaling
