/*
 * Holds the screen settings in one record shared by the whole process, and every static accessor
 * reads or writes that record. The setters only store values; applying them to a window is left to
 * whoever reads them. SetSize also overwrites the safe area, so a custom safe area has to be set
 * after the size.
 */
#include "engine/core/Screen.h"

#include <algorithm>

namespace Engine {
namespace {

struct ScreenState {
    int width = 1920;
    int height = 1080;
    Rect safeArea{0, 0, 1920, 1080};
    float dpi = 96;
    ScreenOrientation orientation = ScreenOrientation::AutoRotation;
    bool portrait = true;
    bool portraitUpsideDown = true;
    bool landscapeLeft = true;
    bool landscapeRight = true;
    int sleepTimeout = SleepTimeout::SystemSetting;
};

// The record is built on the first call, so the accessors also work during static initialisation
// of other source files.
ScreenState& State() {
    static ScreenState state;
    return state;
}

}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }

void Screen::SetSize(int width, int height) {
    ScreenState& s = State();
    // Clamping keeps both sides at 1 or more: SetSize(0, -5) stores 1 by 1, so a ratio of the
    // sides never divides by zero.
    s.width = std::max(1, width);
    s.height = std::max(1, height);
    // Built from the clamped sides, not from the arguments.
    s.safeArea = Rect(0, 0, static_cast<float>(s.width), static_cast<float>(s.height));
}

Rect Screen::safeArea() { return State().safeArea; }
void Screen::SetSafeArea(Rect area) { State().safeArea = area; }
float Screen::dpi() { return State().dpi; }
void Screen::SetDpi(float dotsPerInch) { State().dpi = dotsPerInch; }

ScreenOrientation Screen::orientation() { return State().orientation; }
void Screen::SetOrientation(ScreenOrientation orientation) { State().orientation = orientation; }
bool Screen::autorotateToPortrait() { return State().portrait; }
bool Screen::autorotateToPortraitUpsideDown() { return State().portraitUpsideDown; }
bool Screen::autorotateToLandscapeLeft() { return State().landscapeLeft; }
bool Screen::autorotateToLandscapeRight() { return State().landscapeRight; }
void Screen::SetAutorotateToPortrait(bool allowed) { State().portrait = allowed; }
void Screen::SetAutorotateToPortraitUpsideDown(bool allowed) { State().portraitUpsideDown = allowed; }
void Screen::SetAutorotateToLandscapeLeft(bool allowed) { State().landscapeLeft = allowed; }
void Screen::SetAutorotateToLandscapeRight(bool allowed) { State().landscapeRight = allowed; }
int Screen::sleepTimeout() { return State().sleepTimeout; }
void Screen::SetSleepTimeout(int timeout) { State().sleepTimeout = timeout; }

void Screen::ResetOrientationForTesting() {
    // A fresh record supplies the defaults, so they are written down once, in ScreenState. Size,
    // safe area and dpi are left as they are.
    const ScreenState defaults;
    ScreenState& s = State();
    s.orientation = defaults.orientation;
    s.portrait = defaults.portrait;
    s.portraitUpsideDown = defaults.portraitUpsideDown;
    s.landscapeLeft = defaults.landscapeLeft;
    s.landscapeRight = defaults.landscapeRight;
    s.sleepTimeout = defaults.sleepTimeout;
}

}  // namespace Engine
