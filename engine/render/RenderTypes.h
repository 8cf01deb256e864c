#pragma once

namespace Engine {

class TypeRegistry;

// Registers the rendering classes content names: "Engine.Shader", "Engine.Material" (data
// assets), "Engine.Renderer", "Engine.SpriteRenderer", "Engine.MeshFilter", "Engine.MeshRenderer",
// "Engine.LineRenderer", "Engine.SpriteMask", "Engine.SortingGroup", and their enums; also the
// camera's.
void RegisterRenderTypes(TypeRegistry& registry);

}  // namespace Engine
