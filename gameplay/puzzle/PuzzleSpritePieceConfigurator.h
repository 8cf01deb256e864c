#pragma once

#include "gameplay/puzzle/Detail/PieceConfigurator.h"

namespace Engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace TaskBasedGameplayFramework::PuzzleGameplay {

// Makes each piece it is given show its own part of the picture: through the piece's
// ISpriteConfigure, the picture as sprite and the cut material, and in the renderer's own
// property block the picture's texture and the piece's crop values. A piece without an
// ISpriteConfigure, or without crop values, gets one error line and is left as it is.
class PuzzleSpritePieceConfigurator : public Detail::PieceConfigurator {
public:
    static void Reflect(Engine::TypeBuilder<PuzzleSpritePieceConfigurator>& t);

    void Configure(Engine::GameObject* piece);

protected:
    const char* LogTag() const override { return "[PuzzleSpritePieceConfigurator]"; }
};

}  // namespace TaskBasedGameplayFramework::PuzzleGameplay
