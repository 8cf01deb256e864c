/*
 * Fits one piece's box collider to its crop each time Configure is called. The crop values come
 * from the base class and the picture's size from the sprite renderer; PuzzleGameplaySpritesData
 * turns the two into a size and an offset. The checks come before the first setter, so a piece
 * that fails one keeps its collider unchanged.
 */
#include "gameplay/puzzle/PuzzleSpritePieceColliderConfigurator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/behaviours/IColliderConfigure.h"

namespace TaskBasedGameplayFramework::PuzzleGameplay {

void PuzzleSpritePieceColliderConfigurator::Reflect(Engine::TypeBuilder<PuzzleSpritePieceColliderConfigurator>& t) {
    t.Base<Detail::PieceConfigurator>().Method("Configure", &PuzzleSpritePieceColliderConfigurator::Configure);
}

void PuzzleSpritePieceColliderConfigurator::Configure(Engine::GameObject* piece) {
    using Collider = CoreFramework::CommonBehaviourModule::Colliders::IResizableColliderConfigure<Engine::Physics2D::BoxCollider2D>;
    if (piece == nullptr) return;
    const auto* coordinates = NextCropValues(*piece);
    if (coordinates == nullptr) return;
    auto* collider = piece->GetComponent<Collider>();
    const auto* renderer = piece->GetComponentInChildren<Engine::SpriteRenderer>();
    if (collider == nullptr || renderer == nullptr) {
        Engine::Log::Error("[PuzzleSpritePieceColliderConfigurator] '" + piece->name() +
                               "' needs a box collider configurator and a sprite renderer",
                           piece);
        return;
    }
    // The crop happens in the shader, so this box spans the whole picture, as both formulas
    // expect. The sprite must already be set, since the size is read now. The renderer's own
    // transform is passed because a child can have another scale than the piece. A box 4 wide at
    // scale 1 with a crop from 0 to 0.25 gives width 1 and offset (0.125 - 0.5) x 4 = -1.5.
    const Engine::Bounds bounds = renderer->bounds();
    collider->SetColliderSize(Data::PuzzleGameplaySpritesData::GetSizeSprite(bounds, renderer->transform(), *coordinates));
    collider->SetColliderOffset(Data::PuzzleGameplaySpritesData::GetOffsetSprite(bounds, renderer->transform(), *coordinates));
}

}  // namespace TaskBasedGameplayFramework::PuzzleGameplay
