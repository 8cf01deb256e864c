/*
 * Gives a piece the common picture and material, then adds its own crop values in a property
 * block, so that one material can draw a different part on each renderer.
 */
#include "gameplay/puzzle/PuzzleSpritePieceConfigurator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/behaviours/ISpriteConfigure.h"

namespace TaskBasedGameplayFramework::PuzzleGameplay {

void PuzzleSpritePieceConfigurator::Reflect(Engine::TypeBuilder<PuzzleSpritePieceConfigurator>& t) {
    t.Base<Detail::PieceConfigurator>().Method("Configure", &PuzzleSpritePieceConfigurator::Configure);
}

void PuzzleSpritePieceConfigurator::Configure(Engine::GameObject* piece) {
    if (piece == nullptr) return;
    const auto* coordinates = NextCropValues(*piece);
    if (coordinates == nullptr) return;
    auto* configure = piece->GetComponent<CoreFramework::CommonBehaviourModule::SpriteRenderers::ISpriteConfigure>();
    if (configure == nullptr) {
        Engine::Log::Error("[PuzzleSpritePieceConfigurator] '" + piece->name() + "' has no ISpriteConfigure", piece);
        return;
    }
    configure->SetSprite(SpritesData().SpriteSource());
    // This material belongs to the asset and is handed to other pieces too, so a crop value set on
    // it directly would affect them as well.
    configure->SetMaterial(SpritesData().GetPuzzleMaterial());
    Engine::SpriteRenderer* renderer = configure->GetValue();
    if (renderer == nullptr) return;  // the configurator logged it
    // Read back only after SetSprite, so that the texture in the block matches the sprite now on
    // the renderer. A renderer without a sprite gets a null texture along with its crop values.
    Engine::Sprite* sprite = renderer->sprite();
    renderer->SetPropertyBlock(Data::PuzzleGameplaySpritesData::GetMaterialPropertyBlockByCropCoordinates(
        *coordinates, sprite != nullptr ? sprite->texture() : nullptr));
}

}  // namespace TaskBasedGameplayFramework::PuzzleGameplay
