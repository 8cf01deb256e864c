#pragma once

#include "engine/platform/Application.h"

namespace Runtime::Core {

// Whether the code runs inside the authoring editor; never in the built game.
struct EditorUtils {
    static bool IsEditor() { return Engine::Application::isEditor(); }
    static bool IsNotEditor() { return !IsEditor(); }
};

}  // namespace Runtime::Core
