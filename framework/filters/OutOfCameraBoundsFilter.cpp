/*
 * Compares a square around the object with the visible rectangle in x and y; z plays no part.
 */
#include "framework/filters/OutOfCameraBoundsFilter.h"

#include "framework/utils_module/ScreenBounds.h"

namespace CoreFramework::FiltersModule {

bool OutOfCameraBoundsFilter::IsPermitted() {
    const Engine::Bounds view = Quen::CoreFramework::UtilsModule::Screens::ScreenBounds::GetScreenBounds();
    const Engine::Vector3 c = view.center, e = view.extents, p = transform().position();
    const float r = _radius;
    // With a view reaching y = 5 and a radius of 1, y = 5.9 passes (4.9 <= 5) and y = 6.1 fails.
    return p.x + r >= c.x - e.x && p.y + r >= c.y - e.y && p.x - r <= c.x + e.x && p.y - r <= c.y + e.y;
}

}  // namespace CoreFramework::FiltersModule
