/*
 * Binds each puzzle class to the qualified string by which content names it, using the registry
 * its caller hands in. Data classes come first, then the signal channel, then the components.
 * Scene and asset JSON carries these strings in "type" and "$type" entries, so changing one here
 * also means changing the content that uses it.
 */
#include "gameplay/puzzle/PuzzleTypes.h"

#include <string>

#include "engine/data/TypeRegistry.h"
#include "framework/signals/SignalTypes.h"
#include "gameplay/puzzle/PuzzleChannel.h"
#include "gameplay/puzzle/PuzzleCollectionData.h"
#include "gameplay/puzzle/PuzzleGameplayCellGenerator.h"
#include "gameplay/puzzle/PuzzleGameplayData.h"
#include "gameplay/puzzle/PuzzleGameplaySpritesData.h"
#include "gameplay/puzzle/PuzzlePiece.h"
#include "gameplay/puzzle/PuzzlePiecesPositionComparer.h"
#include "gameplay/puzzle/PuzzleSpritePieceColliderConfigurator.h"
#include "gameplay/puzzle/PuzzleSpritePieceConfigurator.h"
#include "gameplay/puzzle/PuzzleVisualizationGameplayPieces.h"

namespace TaskBasedGameplayFramework::PuzzleGameplay {

void RegisterPuzzleTypes(Engine::TypeRegistry& registry) {
    // The prefix is joined to each name below: ns + "Data.PuzzleItem" gives
    // "TaskBasedGameplayFramework.PuzzleGameplay.Data.PuzzleItem". Class and string are paired by
    // hand, so the compiler does not notice when they differ.
    const std::string ns = "TaskBasedGameplayFramework.PuzzleGameplay.";
    registry.Register<Data::PuzzleGameplayData>(ns + "Data.PuzzleGameplayData");
    registry.Register<Data::PuzzleCollectionData>(ns + "Data.PuzzleCollectionData");
    registry.Register<Data::PuzzleItem>(ns + "Data.PuzzleItem");
    registry.Register<Data::PuzzleObjectsData>(ns + "Data.PuzzleObjectsData");
    registry.Register<Data::PuzzleIdentifierObject>(ns + "Data.PuzzleIdentifierObject");
    registry.Register<Data::PuzzleGameplaySpritesData>(ns + "Data.PuzzleGameplaySpritesData");
    registry.Register<Data::PuzzleSpritesCoordinateValues>(ns + "Data.PuzzleSpritesCoordinateValues");

    using SignalChannels::PuzzleChannel;
    // The channel goes through ChannelRegistration instead of Register because its signal is named
    // along with it; the signal's own string carries no prefix.
    Quen::SimpleIoC::Modules::Signals::ChannelRegistration<PuzzleChannel>(registry, ns + "SignalChannels.PuzzleChannel")
        .Signal<PuzzleChannel::SelectedPuzzleItemIdSignal>("SelectedPuzzleItemIdSignal");

    registry.Register<PuzzleVisualizationGameplayPieces>(ns + "PuzzleVisualizationGameplayPieces");
    registry.Register<PuzzleGameplayCellGenerator>(ns + "PuzzleGameplayCellGenerator");
    registry.Register<PuzzlePiece>(ns + "PuzzlePiece");
    registry.Register<PuzzlePiecesPositionComparer>(ns + "PuzzlePiecesPositionComparer");
    registry.Register<Detail::PieceConfigurator>(ns + "Detail.PieceConfigurator");
    registry.Register<PuzzleSpritePieceConfigurator>(ns + "PuzzleSpritePieceConfigurator");
    registry.Register<PuzzleSpritePieceColliderConfigurator>(ns + "PuzzleSpritePieceColliderConfigurator");
}

}  // namespace TaskBasedGameplayFramework::PuzzleGameplay
