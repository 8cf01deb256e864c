/*
 * Sends the chosen puzzle index over PuzzleChannel, where a loaded PuzzleCollectionData takes it
 * as its selection if it names one of its items.
 */
#include "gameplay/puzzle/PuzzleGameplayData.h"

#include "framework/signals/Bus.h"
#include "gameplay/puzzle/PuzzleChannel.h"

namespace TaskBasedGameplayFramework::PuzzleGameplay::Data {

void PuzzleGameplayData::ChangePuzzleIndex() {
    using SignalChannels::PuzzleChannel;
    Quen::SimpleIoC::Modules::Signals::Bus::GetChannel<PuzzleChannel>()
        .GetSignal<PuzzleChannel::SelectedPuzzleItemIdSignal>()
        .Dispatch(_selectedPuzzleIndex);
}

}  // namespace TaskBasedGameplayFramework::PuzzleGameplay::Data
