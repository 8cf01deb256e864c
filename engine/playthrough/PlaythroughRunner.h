#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/playthrough/Playthrough.h"

namespace Engine {
class RecordingUrlOpener;
}

namespace Engine::Playthroughs {

// Plays a playthrough in the current world as a child would: taps and drags become touches fed
// through InputInjector to the real event system, the clock steps 1/60 s a frame. After every
// step it takes a screenshot (when it can) and compares it with the step's reference picture
// (when asked). The first failed step ends the run. Addresses the game asks to open are recorded
// for the "opened" expectations, never handed to the system: Run installs a RecordingUrlOpener,
// which the game must not replace while it runs.
class PlaythroughRunner {
public:
    static constexpr float kFrame = 1.f / 60.f;

    struct Options {
        // Where the screenshots go, one per step ("03-tap-Dog.png"); empty: none are taken.
        std::filesystem::path screenshotFolder;
        // Saves the next frame drawn as a PNG at the path (the renderer's screenshot request).
        std::function<void(const std::filesystem::path&)> requestScreenshot;
        // Compare screenshots with the steps' references; or write them as the new references.
        bool compareReferences = false;
        bool updateReferences = false;
        // Paces the frames to the clock (a window someone watches) instead of running flat out.
        bool realTime = false;
    };

    struct Result {
        bool passed = false;
        // Why it failed, naming the step ("step 4 (tap Menu/Dog): ..."); empty when it passed.
        std::string message;
        int stepsRun = 0;
        std::vector<std::filesystem::path> screenshots;
    };

    explicit PlaythroughRunner(Options options);

    Result Run(const Playthrough& playthrough);

private:
    // One frame; false when the run was asked to quit (a closed window).
    bool Frame();
    bool Frames(float seconds);
    // Each returns what went wrong, or nothing.
    std::string Perform(const PlaythroughStep& step);
    std::string Tap(const PlaythroughPoint& point);
    std::string Drag(const std::vector<PlaythroughPoint>& path, float seconds);
    std::string Check(const Expectation& expect) const;
    std::string Capture(int index, const PlaythroughStep& step, Result& result);
    std::string CompareWithReference(const std::filesystem::path& screenshot,
                                     const std::string& reference) const;
    std::string Resolve(const PlaythroughPoint& point, Vector2& screen) const;

    Options _options;
    std::chrono::steady_clock::time_point _nextFrame;
    RecordingUrlOpener* _openedUrls = nullptr;  // owned by the world's application state
};

}  // namespace Engine::Playthroughs
