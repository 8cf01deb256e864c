#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "gameplay/puzzle/PuzzleSpritesCoordinateValues.h"

namespace Engine {
class Texture2D;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace TaskBasedGameplayFramework::PuzzleGameplay::Data {

// The picture of a puzzle, the cut shader that draws a piece's part of it (it reads "_MainTex" and
// the crop values "_MinX", "_MaxX", "_MinY", "_MaxY"), and each piece's crop values in piece order.
class PuzzleGameplaySpritesData : public Engine::DataAsset {
public:
    // The crop value of the picture's centre.
    static constexpr float CropAverageValue = 0.5f;

    static void Reflect(Engine::TypeBuilder<PuzzleGameplaySpritesData>& t);

    Engine::Sprite* SpriteSource() const { return _spriteSource.Get(); }
    const std::vector<PuzzleSpritesCoordinateValues>& PuzzleSpriteCoordinateValues() const {
        return _puzzleSpriteCoordinateValues;
    }

    // The material of the pieces: the cut shader, made on first use and owned by this asset. The
    // values of each piece come from its renderer's property block.
    Engine::Material* GetPuzzleMaterial();
    // "_MainTex" = `texture` and the four crop values.
    static Engine::MaterialPropertyBlock GetMaterialPropertyBlockByCropCoordinates(
        const PuzzleSpritesCoordinateValues& coordinates, Engine::Texture2D* texture);
    // The size and the offset of a piece's collider, in the local units of `transform`, which holds
    // the sprite renderer whose world box is `bounds`: with L the sprite's local size
    // (2 x extent / lossy scale) per axis, size = L x (max - min) and offset =
    // ((min + max) x 0.5 - 0.5) x L.
    static Engine::Vector2 GetSizeSprite(const Engine::Bounds& bounds, const Engine::Transform& transform,
                                         const PuzzleSpritesCoordinateValues& coordinates);
    static Engine::Vector2 GetOffsetSprite(const Engine::Bounds& bounds, const Engine::Transform& transform,
                                           const PuzzleSpritesCoordinateValues& coordinates);

private:
    Engine::Ref<Engine::Sprite> _spriteSource;
    Engine::Ref<Engine::Shader> _spriteCutShader;
    std::vector<PuzzleSpritesCoordinateValues> _puzzleSpriteCoordinateValues;
    std::unique_ptr<Engine::Material> _puzzleMaterial;
};

}  // namespace TaskBasedGameplayFramework::PuzzleGameplay::Data
