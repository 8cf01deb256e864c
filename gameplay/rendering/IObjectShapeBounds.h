#pragma once

#include "framework/behaviours/IValueGetter.h"
#include "gameplay/rendering/ShapeBorderPositionValues.h"

namespace CoreFramework::RenderingModule::Shapes {

// The world rectangle an object covers. GetValue gives the rectangle measured last, measuring it
// first when there is none yet; InitializeShapeBounds measures it again (after a move or resize).
class IObjectShapeBounds
    : public CommonBehaviourModule::ValueSetters::IValueGetter<ShapeBorderPositionValues> {
public:
    virtual void InitializeShapeBounds() = 0;
};

}  // namespace CoreFramework::RenderingModule::Shapes
