#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "gameplay/rendering/IObjectShapeBounds.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::RenderingModule::Shapes {

// The world rectangle of _image's rectangle transform, measured by moving its pivot to the upper
// right and the lower left corner and back. Without an image it logs an error and measures an
// empty rectangle at the origin.
class ImageShapeBounds : public Engine::Behaviour, public IObjectShapeBounds {
public:
    static void Reflect(Engine::TypeBuilder<ImageShapeBounds>& t);

    void InitializeShapeBounds() override;
    ShapeBorderPositionValues GetValue() override;

private:
    Engine::Ref<Engine::UI::Image> _image;
    std::optional<ShapeBorderPositionValues> _shapeBorderPositionValues;
};

}  // namespace CoreFramework::RenderingModule::Shapes
