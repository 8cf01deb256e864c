#pragma once

#include "engine/math/Rect.h"

namespace Engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// Values of Screen::sleepTimeout besides a number of seconds.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

// The screen (or window) the game draws to, in pixels; y grows upwards from the bottom edge.
// Backends set the size when the window changes; tests set it directly.
class Screen {
public:
    static int width();
    static int height();
    // Sets the size; the safe area becomes the whole screen unless set afterwards.
    static void SetSize(int width, int height);
    // The part of the screen not covered by notches and rounded corners.
    static Rect safeArea();
    static void SetSafeArea(Rect area);
    static float dpi();
    static void SetDpi(float dotsPerInch);

    // The orientation asked for. AutoRotation lets the device's position choose among the
    // orientations whose autorotate flag is set; backends read these when they lay out the window.
    static ScreenOrientation orientation();
    static void SetOrientation(ScreenOrientation orientation);
    static bool autorotateToPortrait();
    static bool autorotateToPortraitUpsideDown();
    static bool autorotateToLandscapeLeft();
    static bool autorotateToLandscapeRight();
    static void SetAutorotateToPortrait(bool allowed);
    static void SetAutorotateToPortraitUpsideDown(bool allowed);
    static void SetAutorotateToLandscapeLeft(bool allowed);
    static void SetAutorotateToLandscapeRight(bool allowed);

    // Seconds of no input before the display may dim, or a SleepTimeout value (default
    // SystemSetting).
    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);

    // Back to the defaults above (tests).
    static void ResetOrientationForTesting();
};

}  // namespace Engine
