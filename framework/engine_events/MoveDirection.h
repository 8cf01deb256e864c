#pragma once

namespace CoreFramework::EngineExtensionsModule {

// A main direction of a move or swipe.
enum class MoveDirection { Left = 0, Up = 1, Right = 2, Down = 3, None = 4 };

}  // namespace CoreFramework::EngineExtensionsModule
