/*
 * Creates a recorder, makes it the application's URL opener and gives the caller a reference for
 * inspecting it.
 */
#include "engine/platform/RecordingUrlOpener.h"

#include "engine/platform/Application.h"

namespace Engine {

RecordingUrlOpener& RecordingUrlOpener::Install() {
    auto opener = std::make_unique<RecordingUrlOpener>();
    // Taken before the move, which leaves `opener` null; the object itself stays at the same
    // address.
    RecordingUrlOpener& recorder = *opener;
    Application::SetUrlOpener(std::move(opener));
    return recorder;
}

}  // namespace Engine
