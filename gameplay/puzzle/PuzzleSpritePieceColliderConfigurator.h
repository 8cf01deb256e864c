#pragma once

#include "gameplay/puzzle/Detail/PieceConfigurator.h"

namespace Engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace TaskBasedGameplayFramework::PuzzleGameplay {

// Fits each piece's box collider to its part of the picture (see
// PuzzleGameplaySpritesData::GetSizeSprite), through the piece's box-collider configurator, from
// the world box of the piece's sprite renderer (on the piece or a child, with the collider on the
// same object). A piece without the configurator, the renderer or crop values gets one error
// line and is left as it is.
class PuzzleSpritePieceColliderConfigurator : public Detail::PieceConfigurator {
public:
    static void Reflect(Engine::TypeBuilder<PuzzleSpritePieceColliderConfigurator>& t);

    void Configure(Engine::GameObject* piece);

protected:
    const char* LogTag() const override { return "[PuzzleSpritePieceColliderConfigurator]"; }
};

}  // namespace TaskBasedGameplayFramework::PuzzleGameplay
