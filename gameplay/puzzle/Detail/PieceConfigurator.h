#pragma once

#include "engine/async/IDisposable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "gameplay/puzzle/PuzzleGameplaySpritesData.h"

namespace Engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace TaskBasedGameplayFramework::PuzzleGameplay::Detail {

// What the two piece configurators share: the puzzle's sprites data and the count of pieces
// configured since the last Dispose, piece n taking crop entry n.
class PieceConfigurator : public Engine::Behaviour, public Engine::Async::IDisposable {
public:
    static void Reflect(Engine::TypeBuilder<PieceConfigurator>& t);

    void Dispose() override { _currentIndex = 0; }

protected:
    // The crop values of the next piece, `piece`, the count moving on either way. Null, with an
    // error naming the piece, when there is no data or no entry for it.
    const Data::PuzzleSpritesCoordinateValues* NextCropValues(const Engine::GameObject& piece);
    Data::PuzzleGameplaySpritesData& SpritesData() const { return *_puzzleGameplaySpritesData; }
    // The log tag of the concrete configurator, "[Name]".
    virtual const char* LogTag() const = 0;

private:
    Engine::Ref<Data::PuzzleGameplaySpritesData> _puzzleGameplaySpritesData;
    int _currentIndex = 0;
};

}  // namespace TaskBasedGameplayFramework::PuzzleGameplay::Detail
