#pragma once

namespace Engine::Web {

// The screen edge a web view slides in from when shown and out to when hidden; None slides not.
enum class TransitionEdge { None = 0, Top = 1, Left = 2, Bottom = 3, Right = 4 };

}  // namespace Engine::Web
