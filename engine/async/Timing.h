#pragma once

namespace Engine::Async {

// Where in the frame a wait resumes: right after Update (FramePhase::AfterUpdate) or at the end
// of the frame, after LateUpdate and rendering (FramePhase::EndOfFrame).
enum class Timing { Update, EndOfFrame };

// The clock a delay counts: scaled game time (stalls at time scale 0), unscaled frame time
// (ignores the time scale; frame deltas are clamped to Time's maximum delta), or real time since
// start-up (not clamped).
enum class TimeKind { Scaled, Unscaled, Realtime };

}  // namespace Engine::Async
