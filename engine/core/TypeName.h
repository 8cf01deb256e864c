#pragma once

#include <string>
#include <typeindex>

namespace Engine {

// The C++ name of a type as written in code ("Engine::Tween::Tweener"), for messages.
std::string DemangledTypeName(std::type_index type);

}  // namespace Engine
