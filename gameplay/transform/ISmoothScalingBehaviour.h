#pragma once

#include "gameplay/transform/IScalingBehaviour.h"

namespace CoreFramework::TransformModule::Scaling {

// A scaling that takes time; EndScaling stops it where it is.
class ISmoothScalingBehaviour : public IScalingBehaviour {
public:
    virtual void EndScaling() = 0;
};

}  // namespace CoreFramework::TransformModule::Scaling
