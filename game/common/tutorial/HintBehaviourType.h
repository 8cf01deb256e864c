#pragma once

namespace Curova::Tutorial::Hint {

// The kind of hint shown.
enum class HintBehaviourType {
    None = 0,  // no kind chosen
    Drag = 1,  // a start and an end position
    Tap = 2,   // one position
};

// The hint counters.
enum class HintCounterType {
    ShowTimes,     // how many times a hint was shown
    WrongActions,  // how many wrong actions the child made
};

}  // namespace Curova::Tutorial::Hint
