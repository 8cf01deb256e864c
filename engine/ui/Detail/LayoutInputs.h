#pragma once

#include <cstdint>

namespace Engine::UI::Detail {

// Counts, in this process, the changes of what layout reads besides rectangles and the
// hierarchy: texts and fonts, sprites, spacing, padding, alignment, fit modes, scaler settings.
// Components call Changed from their setters; canvases compare the count (with the hierarchy's
// and the rectangles' counts and the screen size) to lay out only after a change.
class LayoutInputs {
public:
    static std::uint64_t changeCount() { return _changeCount; }
    static void Changed() { ++_changeCount; }

private:
    inline static std::uint64_t _changeCount = 0;
};

}  // namespace Engine::UI::Detail
