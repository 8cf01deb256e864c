#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Engine::Tween {

// Registers the names content uses for Ease, LoopType, RotateMode and PathType values
// ("OutQuad", "Yoyo", "Fast", "CatmullRom").
void RegisterTweenTypes(TypeRegistry& registry);

}  // namespace Engine::Tween
