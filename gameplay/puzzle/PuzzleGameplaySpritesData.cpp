/*
 * Turns a piece's crop values, which are fractions of the whole picture, into what its renderer
 * and its collider need. One material holds the cut shader, while a property block carries the
 * texture and the four crop values that differ from piece to piece. The collider functions both
 * start from LocalSize, so size and offset are measured in the same local units. Only the material
 * is kept between calls; the other results are computed afresh from the arguments.
 */
#include "gameplay/puzzle/PuzzleGameplaySpritesData.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeBuilder.h"

namespace TaskBasedGameplayFramework::PuzzleGameplay::Data {
namespace {

// The cut shader's property ids, looked up once for the whole run.
struct CropProperties {
    int minX = Engine::Shader::PropertyToID("_MinX");
    int maxX = Engine::Shader::PropertyToID("_MaxX");
    int minY = Engine::Shader::PropertyToID("_MinY");
    int maxY = Engine::Shader::PropertyToID("_MaxY");
    int mainTex = Engine::Shader::PropertyToID("_MainTex");
};

// The function-local static delays the lookup until the first property block is made, and C++ runs
// it once even when several threads arrive together.
const CropProperties& Properties() {
    static const CropProperties properties;
    return properties;
}

// The sprite's size in its renderer's local units.
Engine::Vector2 LocalSize(const Engine::Bounds& bounds, const Engine::Transform& transform) {
    // The box is in world units, so the scale is divided out: an extent of 3 at scale 2 gives 2 x
    // 3 / 2 = 3. Neither axis may have scale zero, and a rotation is not undone.
    const Engine::Vector3 scale = transform.lossyScale();
    return {2 * bounds.extents.x / scale.x, 2 * bounds.extents.y / scale.y};
}

}  // namespace

void PuzzleGameplaySpritesData::Reflect(Engine::TypeBuilder<PuzzleGameplaySpritesData>& t) {
    t.Field("_spriteSource", &PuzzleGameplaySpritesData::_spriteSource)
        .Field("_spriteCutShader", &PuzzleGameplaySpritesData::_spriteCutShader)
        .Field("_puzzleSpriteCoordinateValues", &PuzzleGameplaySpritesData::_puzzleSpriteCoordinateValues);
}

Engine::Material* PuzzleGameplaySpritesData::GetPuzzleMaterial() {
    if (!_puzzleMaterial) {
        // Logged once per asset: the material is made even without a shader, so later calls skip
        // this block.
        if (!_spriteCutShader)
            Engine::Log::Error("[PuzzleGameplaySpritesData] '" + name() + "' has no cut shader: the pieces show the whole picture", this);
        _puzzleMaterial = std::make_unique<Engine::Material>(_spriteCutShader.Get());
    }
    return _puzzleMaterial.get();
}

Engine::MaterialPropertyBlock PuzzleGameplaySpritesData::GetMaterialPropertyBlockByCropCoordinates(
    const PuzzleSpritesCoordinateValues& coordinates, Engine::Texture2D* texture) {
    const CropProperties& p = Properties();
    Engine::MaterialPropertyBlock block;
    block.SetTexture(p.mainTex, texture);
    block.SetFloat(p.minX, coordinates.MinX());
    block.SetFloat(p.maxX, coordinates.MaxX());
    block.SetFloat(p.minY, coordinates.MinY());
    block.SetFloat(p.maxY, coordinates.MaxY());
    return block;
}

Engine::Vector2 PuzzleGameplaySpritesData::GetSizeSprite(const Engine::Bounds& bounds, const Engine::Transform& transform,
                                                         const PuzzleSpritesCoordinateValues& coordinates) {
    // With a local width of 4 and a crop from 0.25 to 0.5, the collider is 4 x 0.25 = 1 wide.
    const Engine::Vector2 size = LocalSize(bounds, transform);
    return {size.x * (coordinates.MaxX() - coordinates.MinX()), size.y * (coordinates.MaxY() - coordinates.MinY())};
}

Engine::Vector2 PuzzleGameplaySpritesData::GetOffsetSprite(const Engine::Bounds& bounds, const Engine::Transform& transform,
                                                           const PuzzleSpritesCoordinateValues& coordinates) {
    // The same crop has its middle at 0.375, so the offset is (0.375 - 0.5) x 4 = -0.5, left of
    // the centre. A crop around the middle of the picture gives 0.
    const Engine::Vector2 size = LocalSize(bounds, transform);
    return {((coordinates.MinX() + coordinates.MaxX()) * 0.5f - CropAverageValue) * size.x,
            ((coordinates.MinY() + coordinates.MaxY()) * 0.5f - CropAverageValue) * size.y};
}

}  // namespace TaskBasedGameplayFramework::PuzzleGameplay::Data
