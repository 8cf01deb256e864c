/*
 * Plays a playthrough against the current World by injecting touches and stepping the frame loop
 * itself. Run takes the steps in order: Perform acts or checks, then Capture takes a screenshot
 * and may compare it with a reference. These methods return an empty string for success and
 * otherwise a description of the failure; the first one ends the run, and Run puts the step's
 * number and label before it. Game time advances only through Frame, by the fixed kFrame, so the
 * number of frames a step takes follows from its data and not from the machine's speed.
 */
#include "engine/playthrough/PlaythroughRunner.h"

#include <cmath>
#include <cstdio>
#include <thread>

#include "engine/core/FileSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/RecordingUrlOpener.h"
#include "engine/playthrough/Detail/SceneQuery.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/ImageDifference.h"
#include "engine/render/Texture2D.h"

namespace Engine::Playthroughs {
namespace {

// The finger of every tap and drag.
constexpr std::int64_t kFinger = 1;

// "03-tap-Menu-Dog.png": the step's number and label, with anything but letters and digits as '-'.
std::string ScreenshotName(int index, const PlaythroughStep& step) {
    // The number keeps apart steps with equal labels. Index 2 with the label "tap Canvas/Menu/Dog"
    // gives "03-tap-Canvas-Menu-Dog.png".
    char number[16];
    std::snprintf(number, sizeof number, "%02d-", index + 1);
    std::string name = number;
    for (char c : step.Label()) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (plain) {
            // A run of other characters becomes a single '-'. As the name already ends in '-'
            // after the number, none is added at the start of the label.
            name += c;
        } else if (name.back() != '-') {
            name += '-';
        }
        // Long labels are cut at 60 characters before the extension, and a '-' left at the cut is
        // dropped.
        if (name.size() >= 60) break;
    }
    if (name.back() == '-') name.pop_back();
    return name + ".png";
}

// The point a fraction `t` of the way along the path, by length.
Vector2 AlongPath(const std::vector<Vector2>& path, float t) {
    // For (0,0), (10,0), (10,30) the total is 40, so t = 0.5 leaves 20 to go. The first stretch
    // uses up 10, and the remaining 10 of 30 on the second give (10,10). Measuring by length is
    // what keeps the speed even when points are unevenly spaced.
    float total = 0;
    for (std::size_t i = 1; i < path.size(); ++i) total += Vector2::Distance(path[i - 1], path[i]);
    float left = t * total;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const float length = Vector2::Distance(path[i - 1], path[i]);
        // Equal neighbouring points make a stretch of length 0, which is skipped to avoid dividing
        // by it. If rounding or a path without length gets past the loop, the last point is the
        // answer.
        if (left <= length && length > 0) return Vector2::Lerp(path[i - 1], path[i], left / length);
        left -= length;
    }
    return path.back();
}

std::unique_ptr<Texture2D> ReadPicture(const std::filesystem::path& file, std::string& error) {
    const auto bytes = FileSystem::ReadBytes(file);
    if (!bytes) {
        error = "cannot be read";
        return nullptr;
    }
    return ImageConversion::Decode(*bytes, error);
}

}  // namespace

PlaythroughRunner::PlaythroughRunner(Options options) : _options(std::move(options)) {}

PlaythroughRunner::Result PlaythroughRunner::Run(const Playthrough& playthrough) {
    Result result;
    // Real-time pacing counts from here, so time spent before the run or in an earlier one is not
    // caught up.
    _nextFrame = std::chrono::steady_clock::now();
    _openedUrls = &RecordingUrlOpener::Install();
    if (!_options.screenshotFolder.empty()) std::filesystem::create_directories(_options.screenshotFolder);
    for (std::size_t i = 0; i < playthrough.steps.size(); ++i) {
        const PlaythroughStep& step = playthrough.steps[i];
        std::string failure = Perform(step);
        // A failed step gets no screenshot, since Capture runs only after success.
        if (failure.empty()) failure = Capture(static_cast<int>(i), step, result);
        // A quit cuts waits, taps and drags short without an error of their own; it is turned into
        // a failure here, even after the last step.
        if (failure.empty() && World::Current().loop().quitRequested()) failure = "stopped before the end";
        if (!failure.empty()) {
            result.message = "step " + std::to_string(i + 1) + " (" + step.Label() + "): " + failure;
            return result;
        }
        ++result.stepsRun;
    }
    result.passed = true;
    return result;
}

bool PlaythroughRunner::Frame() {
    World::Current().loop().Step(kFrame);
    if (_options.realTime) {
        // The deadline moves on by one frame each time instead of being set from the current time.
        // Sleeping too long therefore does not add up, and after a slow frame the next ones run
        // without sleeping until they have caught up.
        _nextFrame += std::chrono::microseconds(static_cast<long long>(kFrame * 1e6f));
        std::this_thread::sleep_until(_nextFrame);
    }
    return !World::Current().loop().quitRequested();
}

bool PlaythroughRunner::Frames(float seconds) {
    // Rounds to the nearest whole frame, so less than half a frame passes none.
    const int count = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < count; ++i) {
        if (!Frame()) return false;
    }
    return true;
}

std::string PlaythroughRunner::Perform(const PlaythroughStep& step) {
    switch (step.kind) {
        case PlaythroughStep::Kind::Tap:
            return Tap(step.points.front());
        case PlaythroughStep::Kind::Drag:
            return Drag(step.points, step.duration);
        case PlaythroughStep::Kind::Wait:
            Frames(step.duration);
            return {};
        case PlaythroughStep::Kind::Expect: {
            // Frames pass only while the expectation does not hold yet, so the next step starts in
            // the frame it first held, however long the game took to get there.
            std::string failure = Check(step.expect);
            // With "within" at 0 there are no frames and the single check above decides. Otherwise
            // there is one more check after each frame, and the last failure is what gets
            // reported; a quit also ends the waiting with that failure.
            const int frames = static_cast<int>(std::lround(step.duration / kFrame));
            for (int i = 0; i < frames && !failure.empty(); ++i) {
                if (!Frame()) break;
                failure = Check(step.expect);
            }
            return failure;
        }
    }
    return {};
}

// Objects are looked up when the step runs, so a path may name something an earlier step created.
// `screen` is written only on success.
std::string PlaythroughRunner::Resolve(const PlaythroughPoint& point, Vector2& screen) const {
    if (point.object.empty()) {
        // The point (0.5, 0.25) on a 1920x1080 screen becomes (960, 270).
        screen = Vector2(point.viewport.x * static_cast<float>(Screen::width()),
                         point.viewport.y * static_cast<float>(Screen::height()));
        return {};
    }
    const GameObject* object = Detail::FindByPath(point.object);
    if (object == nullptr) return "no object at \"" + point.object + "\"";
    std::string error;
    const auto found = Detail::ScreenPointOf(*object, error);
    if (!found) return "\"" + point.object + "\" " + error;
    screen = *found;
    return {};
}

std::string PlaythroughRunner::Tap(const PlaythroughPoint& point) {
    Vector2 screen;
    if (std::string error = Resolve(point, screen); !error.empty()) return error;
    // Press and release lie in separate frames, so the game sees the finger down for one frame.
    // The second frame lets it handle the release before the next step.
    InputInjector::BeginTouch(kFinger, screen);
    Frame();
    InputInjector::EndTouch(kFinger, screen);
    Frame();
    return {};
}

std::string PlaythroughRunner::Drag(const std::vector<PlaythroughPoint>& path, float seconds) {
    // The whole path is resolved before the finger goes down, so an unknown object fails the step
    // without leaving a touch begun. Objects that move during the drag are not followed.
    std::vector<Vector2> screen(path.size());
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (std::string error = Resolve(path[i], screen[i]); !error.empty()) return error;
    }
    // At least one move, so a drag of 0 seconds still reaches its end. With 4 moves, t runs
    // through 0.25, 0.5, 0.75 and 1; the press and the release take one further frame each.
    const int moves = std::max(1, static_cast<int>(std::lround(seconds / kFrame)));
    InputInjector::BeginTouch(kFinger, screen.front());
    Frame();
    for (int i = 1; i <= moves; ++i) {
        InputInjector::MoveTouch(kFinger,
                                 AlongPath(screen, static_cast<float>(i) / static_cast<float>(moves)));
        if (!Frame()) return {};
    }
    InputInjector::EndTouch(kFinger, screen.back());
    Frame();
    return {};
}

// Checks in a fixed order and returns the first mismatch, so a wrong scene is reported before
// anything about objects in it.
std::string PlaythroughRunner::Check(const Expectation& expect) const {
    if (expect.scene) {
        const std::string& active = World::Current().activeScene().name();
        if (active != *expect.scene)
            return "the active scene is \"" + active + "\", not \"" + *expect.scene + "\"";
    }
    if (expect.opened && *expect.opened != _openedUrls->opened) {
        return "the addresses opened are " + Json(_openedUrls->opened).dump() + ", not " + Json(*expect.opened).dump();
    }
    if (expect.object.empty()) return {};
    const GameObject* object = Detail::FindByPath(expect.object);
    if (object == nullptr) return "no object at \"" + expect.object + "\"";
    if (expect.active && object->activeInHierarchy() != *expect.active) {
        return "\"" + expect.object + "\" is " + (*expect.active ? "not active" : "active");
    }
    // A component stands for a complete field check, because parsing refuses one without its field
    // or value.
    if (expect.component.empty()) return {};
    std::string error;
    const auto value = Detail::ReadField(*object, expect.component, expect.field, error);
    if (!value) return "\"" + expect.object + "\" " + error;
    if (!Detail::Matches(*value, expect.value)) {
        return expect.component + "." + expect.field + " of \"" + expect.object + "\" is " + value->dump() +
               ", not " + expect.value.dump();
    }
    return {};
}

std::string PlaythroughRunner::Capture(int index, const PlaythroughStep& step, Result& result) {
    if (_options.screenshotFolder.empty() || !_options.requestScreenshot) return {};
    const std::filesystem::path file = _options.screenshotFolder / ScreenshotName(index, step);
    // A picture from an earlier run would otherwise pass the test for existence below.
    std::filesystem::remove(file);
    _options.requestScreenshot(file);
    // The request is carried out during this frame. Taking screenshots thus adds one frame of game
    // time after each successful step, which shifts timing against a run without them.
    Frame();
    if (!std::filesystem::exists(file)) return "no screenshot was written at " + file.string();
    result.screenshots.push_back(file);
    if (step.reference.empty() || !(_options.compareReferences || _options.updateReferences)) return {};
    return CompareWithReference(file, step.reference);
}

std::string PlaythroughRunner::CompareWithReference(const std::filesystem::path& screenshot,
                                                    const std::string& reference) const {
    const std::filesystem::path expectedFile = Assets::Resolve(reference);
    // Updating replaces the reference and compares nothing, so it takes precedence when both
    // options are set.
    if (_options.updateReferences) {
        std::error_code error;
        std::filesystem::create_directories(expectedFile.parent_path(), error);
        // This call sets `error` anew, so a folder that could not be created shows up as the
        // failed copy.
        std::filesystem::copy_file(screenshot, expectedFile,
                                   std::filesystem::copy_options::overwrite_existing, error);
        return error ? "cannot write the reference " + expectedFile.string() + ": " + error.message()
                     : std::string();
    }
    std::string error;
    const auto actual = ReadPicture(screenshot, error);
    if (actual == nullptr) return "the screenshot " + screenshot.string() + " " + error;
    const auto expected = ReadPicture(expectedFile, error);
    if (expected == nullptr) {
        return "the reference " + reference + " " + error + " (CUROVA_UPDATE_REFERENCE=1 writes it)";
    }
    // The comparison below gets raw pixels without dimensions, and pictures of 200x100 and 100x200
    // hold equally many, so the sizes must be compared first.
    if (actual->width() != expected->width() || actual->height() != expected->height()) {
        return "the screenshot is " + std::to_string(actual->width()) + "x" +
               std::to_string(actual->height()) + ", the reference " + reference + " " +
               std::to_string(expected->width()) + "x" + std::to_string(expected->height());
    }
    const ImageDifference difference =
        ImageDifference::Between(actual->GetRawTextureData(), expected->GetRawTextureData());
    if (difference.IsWithinTolerance()) return {};
    char numbers[96];
    std::snprintf(numbers, sizeof numbers, "%d of %d pixels differ, mean difference %.2f",
                  difference.differingPixels, difference.pixelCount, difference.meanDifference);
    return "the screenshot " + screenshot.string() + " differs from the reference " + reference + ": " +
           numbers;
}

}  // namespace Engine::Playthroughs
