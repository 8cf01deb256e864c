#pragma once

#include "framework/signals/ASignal.h"
#include "framework/signals/BaseChannel.h"

namespace TaskBasedGameplayFramework::PuzzleGameplay::SignalChannels {

class PuzzleChannel : public Quen::SimpleIoC::Modules::Signals::BaseChannel {
public:
    // The index of the puzzle item to build next.
    struct SelectedPuzzleItemIdSignal : Quen::SimpleIoC::Modules::Signals::ASignal<int> {};
};

}  // namespace TaskBasedGameplayFramework::PuzzleGameplay::SignalChannels
