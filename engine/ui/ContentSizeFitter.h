#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/Detail/LayoutInputs.h"
#include "engine/ui/ILayoutElement.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Engine::UI {

// Sizes its rectangle, per axis, to the minimum or preferred size of the layout elements on the
// same object (a text, a layout group), or leaves the axis alone.
class ContentSizeFitter : public Behaviour, public ILayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    static void Reflect(TypeBuilder<ContentSizeFitter>& t);

    FitMode horizontalFit() const { return _horizontalFit; }
    void SetHorizontalFit(FitMode mode) {
        _horizontalFit = mode;
        Detail::LayoutInputs::Changed();
    }
    FitMode verticalFit() const { return _verticalFit; }
    void SetVerticalFit(FitMode mode) {
        _verticalFit = mode;
        Detail::LayoutInputs::Changed();
    }

    void SetLayout(int axis) override;

private:
    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
};

}  // namespace Engine::UI
