#include "engine/core/Screen.h"

#include <algorithm>

namespace Engine {
namespace {

struct ScreenState {
    int width = 1920;
    int height = 1080;
    Rect safeArea{0, 0, 1920, 1080};
    float dpi = 96;
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }

void Screen::SetSize(int width, int height) {
    ScreenState& s = State();
    s.width = std::max(1, width);
    s.height = std::max(1, height);
    s.safeArea = Rect(0, 0, static_cast<float>(s.width), static_cast<float>(s.height));
}

Rect Screen::safeArea() { return State().safeArea; }
void Screen::SetSafeArea(Rect area) { State().safeArea = area; }
float Screen::dpi() { return State().dpi; }
void Screen::SetDpi(float dotsPerInch) { State().dpi = dotsPerInch; }

}  // namespace Engine
