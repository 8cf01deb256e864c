#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/rendering/IObjectShapeBounds.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::RenderingModule::Shapes {

// The world rectangle of _spriteRenderer's axis-aligned bounds. Without a renderer it logs an
// error and measures an empty rectangle at the origin.
class SpritesShapeBounds : public Engine::Behaviour, public IObjectShapeBounds {
public:
    static void Reflect(Engine::TypeBuilder<SpritesShapeBounds>& t);

    void InitializeShapeBounds() override;
    ShapeBorderPositionValues GetValue() override;

private:
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    std::optional<ShapeBorderPositionValues> _shapeBorderPositionValues;
};

}  // namespace CoreFramework::RenderingModule::Shapes
