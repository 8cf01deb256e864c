#pragma once

namespace CoreFramework::TransformModule::PositionDisplacement {

// The allowed version of a value (a position clamped into a box, for instance).
template <class T>
class IConditionalValueGetter {
public:
    virtual ~IConditionalValueGetter() = default;
    virtual T GetValue(T value) = 0;
};

}  // namespace CoreFramework::TransformModule::PositionDisplacement
