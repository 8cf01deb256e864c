#pragma once

#include <cstdint>

namespace Engine::Tween {

// What a tween does after each loop but the last.
enum class LoopType : std::uint8_t {
    Restart,      // jump back to the start value
    Yoyo,         // play backwards (odd loops run from the end to the start, eased in reverse)
    Incremental,  // go on from the end value: each loop adds the change again
};

// How a rotation tween turns towards its target Euler angles.
enum class RotateMode {
    Fast,           // each axis the short way round (at most 180 degrees)
    FastBeyond360,  // each axis by the plain difference of the angles: 0 to 720 is two turns
};

// How a path tween joins its points.
enum class PathType {
    Linear,      // straight lines
    CatmullRom,  // a smooth curve through every point
};

}  // namespace Engine::Tween
