/*
 * Keeps the selected puzzle index in step with the signal bus and passes template lookups on to
 * the catalogue. Loading subscribes SetCurrentItemId, and destruction takes the subscription back,
 * so the bus holds no listener to a dead asset.
 */
#include "gameplay/puzzle/PuzzleCollectionData.h"

#include "engine/data/TypeBuilder.h"
#include "framework/signals/Bus.h"
#include "gameplay/puzzle/PuzzleChannel.h"

namespace TaskBasedGameplayFramework::PuzzleGameplay::Data {
namespace {

using SignalChannels::PuzzleChannel;

auto& SelectedItemSignal() {
    return Quen::SimpleIoC::Modules::Signals::Bus::GetChannel<PuzzleChannel>()
        .GetSignal<PuzzleChannel::SelectedPuzzleItemIdSignal>();
}

}  // namespace

void PuzzleCollectionData::Reflect(Engine::TypeBuilder<PuzzleCollectionData>& t) {
    t.Field("_objectsData", &PuzzleCollectionData::_objectsData).Field("_puzzleItems", &PuzzleCollectionData::_puzzleItems);
}

PuzzleCollectionData::~PuzzleCollectionData() {
    // An asset that was never loaded has nothing to remove.
    if (_listening) SelectedItemSignal().RemoveListener(this, &PuzzleCollectionData::SetCurrentItemId);
}

void PuzzleCollectionData::OnLoaded() {
    SelectedItemSignal().AddListener(this, &PuzzleCollectionData::SetCurrentItemId);
    _listening = true;
}

void PuzzleCollectionData::SetCurrentItemId(int value) {
    // With three items 0 to 2 pass; with none, nothing does and the index stays 0.
    if (value >= 0 && value < static_cast<int>(_puzzleItems.size())) _currentSelectedItemId = value;
}

std::vector<const PuzzleIdentifierObject*> PuzzleCollectionData::GetPieceByPuzzleItem(const PuzzleItem& item) const {
    // One null per identifier keeps the result aligned with the item's parts.
    if (!_objectsData) return std::vector<const PuzzleIdentifierObject*>(item.Identifiers().size(), nullptr);
    return _objectsData->GetPieceTemplatesByPuzzleItem(item);
}

}  // namespace TaskBasedGameplayFramework::PuzzleGameplay::Data
