/*
 * Enters the rendering classes and enums into a type registry under the names that content uses
 * for them. It has to run before content with those names is loaded.
 */
#include "engine/render/RenderTypes.h"

#include "engine/camera/Camera.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {

void RegisterRenderTypes(TypeRegistry& registry) {
    RegisterCameraTypes(registry);
    registry.Register<Shader>("Engine.Shader");
    // These strings are the values content writes in a shader's "effect" field, so changing one
    // breaks the data that uses it.
    registry.RegisterEnum<ShaderEffect>({{"Sprite", ShaderEffect::Sprite},
                                         {"Color", ShaderEffect::Color},
                                         {"TransitionMask", ShaderEffect::TransitionMask},
                                         {"PuzzleCrop", ShaderEffect::PuzzleCrop},
                                         {"Paint", ShaderEffect::Paint}});
    // Types nested in Material are named with a "+" between the outer and the inner name.
    registry.Register<Material::FloatValue>("Engine.Material+FloatValue");
    registry.Register<Material::ColorValue>("Engine.Material+ColorValue");
    registry.Register<Material::TextureValue>("Engine.Material+TextureValue");
    registry.Register<Material>("Engine.Material");
    // Renderer is abstract, but the fields it reflects, such as "sortingLayer", are set by content
    // on derived types like SpriteRenderer.
    registry.Register<Renderer>("Engine.Renderer");
    registry.Register<SpriteRenderer>("Engine.SpriteRenderer");
    registry.RegisterEnum<SpriteMaskInteraction>({{"None", SpriteMaskInteraction::None},
                                                  {"VisibleInsideMask", SpriteMaskInteraction::VisibleInsideMask},
                                                  {"VisibleOutsideMask", SpriteMaskInteraction::VisibleOutsideMask}});
    registry.Register<MeshFilter>("Engine.MeshFilter");
    registry.Register<MeshRenderer>("Engine.MeshRenderer");
    registry.Register<LineRenderer>("Engine.LineRenderer");
    registry.Register<SpriteMask>("Engine.SpriteMask");
    registry.Register<SortingGroup>("Engine.SortingGroup");
}

}  // namespace Engine
