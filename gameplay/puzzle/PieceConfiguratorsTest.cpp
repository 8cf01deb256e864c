/*
 * Checks how a sprite configurator and a collider configurator fit puzzle pieces to their parts of
 * one picture. The first test plays a whole puzzle and inspects the pieces it made; the other two
 * load both configurators over crop values written by the test and hand them pieces directly. The
 * collider configurator steps through the crop list as pieces come in, so the order of the
 * Configure calls decides which crop a piece gets, and Dispose takes it back to the first entry.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "framework/behaviours/BoxColliderConfigurator.h"
#include "gameplay/puzzle/Detail/PuzzleTestScene.h"
#include "gameplay/puzzle/PuzzleSpritePieceColliderConfigurator.h"
#include "gameplay/puzzle/PuzzleSpritePieceConfigurator.h"
#include "gameplay/testing/IsNear.h"

namespace TaskBasedGameplayFramework::PuzzleGameplay {
namespace {

using Engine::Vector2;
using Gameplay::Testing::IsNear;

// Adds to the scene fixture a loader for the configurators and a factory for plain pieces, so that
// a test can choose crop values and sprite sizes freely.
class PieceConfiguratorsTest : public Detail::PuzzleTestScene {
protected:
    // A configurator object "Configurators" over the crop values `crops` ("[minX, maxX, minY, maxY]"...).
    template <class T>
    T& LoadConfigurator(const std::string& crops) {
        // The text of `crops` goes between the array brackets as it is, so several entries must be
        // separated by commas. The asset has to be written before the load below, which refers to
        // it by name.
        Write("crops.asset.json", R"({"$type": ")" + Detail::Scene::kPuzzle + R"(Data.PuzzleGameplaySpritesData",
            "_spriteSource": "picture.png", "_spriteCutShader": "cut.asset.json", "_puzzleSpriteCoordinateValues": [)" + crops + "]}");
        // Both configurators sit on one object and share one asset, so a test that asked for one
        // can fetch the other through Find.
        const auto roots = Load(R"({"objects": [{"name": "Configurators", "components": [
            {"type": ")" + Detail::Scene::kPuzzle + R"(PuzzleSpritePieceConfigurator", "_puzzleGameplaySpritesData": "crops.asset.json"},
            {"type": ")" + Detail::Scene::kPuzzle + R"(PuzzleSpritePieceColliderConfigurator", "_puzzleGameplaySpritesData": "crops.asset.json"}]}]})");
        // T must be one of the two components above, because the pointer is dereferenced without a
        // check.
        return *roots[0]->GetComponent<T>();
    }

    // A piece whose sprite renderer shows a square sprite of `units` world units (at 100 pixels a
    // unit) under a scale of 3, with its box collider and the collider's configurator.
    Engine::GameObject& SquarePiece(float units) {
        // Two units give a texture of 200 x 200 pixels, and the sprite below covers all of it.
        auto& texture = *_textures.emplace_back(std::make_unique<Engine::Texture2D>(static_cast<int>(units * 100),
                                                                                   static_cast<int>(units * 100)));
        _sprites.push_back(Engine::Sprite::Create(texture, {0, 0, units * 100, units * 100}));
        Engine::GameObject* piece = Engine::GameObject::Create("Square");
        // The scale is there to show that collider sizes stay in the sprite's own units: a result
        // multiplied by 3 would fail the expectations.
        piece->transform().SetLocalScale({3, 3, 1});
        piece->AddComponent<Engine::SpriteRenderer>()->SetSprite(_sprites.back().get());
        piece->AddComponent<Engine::Physics2D::BoxCollider2D>();
        piece->AddComponent<CoreFramework::CommonBehaviourModule::Colliders::BoxColliderConfigurator>();
        return *piece;
    }

    // The renderer gets a raw sprite pointer, so the fixture keeps textures and sprites beyond
    // SquarePiece. Sprites are declared last and therefore destroyed before the textures they were
    // made from.
    std::vector<std::unique_ptr<Engine::Texture2D>> _textures;
    std::vector<std::unique_ptr<Engine::Sprite>> _sprites;
};

// Follows the three vertical strips through a played puzzle: each must have its own crop in the
// property block and a collider over just that strip.
TEST_F(PieceConfiguratorsTest, EachPieceShowsItsOwnPartOfThePicture) {
    Play({"strips"});
    const float crops[3][2] = {{0, 0.3333333f}, {0.3333333f, 0.6666667f}, {0.6666667f, 1}};
    // Centre of each strip measured from the middle of the picture: the first spans 0 to 1/3 of 12
    // units, so its centre is (1/6 - 1/2) * 12 = -4.
    const float offsets[] = {-4, 0, 4};
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Piece" + std::to_string(i + 1);
        SCOPED_TRACE(name);
        // The renderer and the collider are on the first child of the piece, not on the piece
        // itself.
        const Engine::GameObject& picture = Find(name).transform().GetChild(0)->gameObject();
        const auto* renderer = picture.GetComponent<Engine::SpriteRenderer>();
        ASSERT_NE(renderer->sprite(), nullptr);
        ASSERT_NE(renderer->sharedMaterial(), nullptr);
        EXPECT_EQ(renderer->sharedMaterial()->effect(), Engine::ShaderEffect::PuzzleCrop);
        const Engine::MaterialPropertyBlock& block = renderer->propertyBlock();
        EXPECT_EQ(block.GetTexture("_MainTex"), renderer->sprite()->texture());
        EXPECT_FLOAT_EQ(block.GetFloat("_MinX"), crops[i][0]);
        EXPECT_FLOAT_EQ(block.GetFloat("_MaxX"), crops[i][1]);
        // The strips divide the width only, so each keeps the full height from 0 to 1.
        EXPECT_FLOAT_EQ(block.GetFloat("_MinY"), 0);
        EXPECT_FLOAT_EQ(block.GetFloat("_MaxY"), 1);
        const auto* collider = picture.GetComponent<Engine::Physics2D::BoxCollider2D>();
        EXPECT_THAT(collider->size(), IsNear(Vector2(4, 9))) << "a third of the picture's 12 x 9 units";
        EXPECT_THAT(collider->offset(), IsNear(Vector2(offsets[i], 0)));
    }
}

TEST_F(PieceConfiguratorsTest, TheColliderCoversThePartInTheSpritesOwnUnits) {
    auto& configurator = LoadConfigurator<PuzzleSpritePieceColliderConfigurator>(R"(
        {"_minX": 0, "_maxX": 0.5, "_minY": 0, "_maxY": 0.5}, {"_minX": 0.25, "_maxX": 0.5, "_minY": 0, "_maxY": 1},
        {"_minX": 0, "_maxX": 0.5, "_minY": 0, "_maxY": 0.5}, {"_minX": 0.25, "_maxX": 0.5, "_minY": 0, "_maxY": 1})");
    // The cases stand in the order of the crop entries above, since each Configure call moves on
    // by one entry. Size is the crop's extent times the units, offset the crop's centre less one
    // half, times the units. For the column 0.25 to 0.5 of two units that is 0.25 * 2 = 0.5 wide
    // and (0.375 - 0.5) * 2 = -0.25 across.
    struct Case {
        const char* name;
        float units;
        Vector2 size;
        Vector2 offset;
    } cases[] = {
        {"a quarter of one unit", 1, {0.5f, 0.5f}, {-0.25f, -0.25f}},
        {"a narrow column of one unit", 1, {0.25f, 1}, {-0.125f, 0}},
        {"a quarter of two units", 2, {1, 1}, {-0.5f, -0.5f}},
        {"a narrow column of two units", 2, {0.5f, 2}, {-0.25f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::GameObject& piece = SquarePiece(c.units);
        configurator.Configure(&piece);
        const auto* collider = piece.GetComponent<Engine::Physics2D::BoxCollider2D>();
        EXPECT_THAT(collider->size(), IsNear(c.size));
        EXPECT_THAT(collider->offset(), IsNear(c.offset));
    }
    // Four pieces use up the four entries exactly, so no missing crop is reported.
    EXPECT_EQ(_log.failureCount(), 0) << _log.Dump();
}

TEST_F(PieceConfiguratorsTest, APieceWithoutCropValuesOrWithoutItsComponentsIsLeftAsItIs) {
    auto& sprites = LoadConfigurator<PuzzleSpritePieceConfigurator>(R"({"_minX": 0, "_maxX": 1, "_minY": 0, "_maxY": 1})");
    auto& colliders = *Find("Configurators").GetComponent<PuzzleSpritePieceColliderConfigurator>();
    Engine::GameObject& bare = *Engine::GameObject::Create("Bare");
    // An object without the needed components gives one error from each configurator instead of a
    // crash.
    sprites.Configure(&bare);
    colliders.Configure(&bare);
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error, "'Bare' has no ISpriteConfigure"), 1) << _log.Dump();
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error, "'Bare' needs a box collider configurator"), 1) << _log.Dump();

    Engine::GameObject& second = SquarePiece(1);
    colliders.Configure(&second);
    // The index in the message counts from 0. The list has a single entry, and 'Bare' used it up
    // although it could not be configured, so 'Square' comes as piece 1 and finds none.
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error, "has no crop values for piece 1 ('Square')"), 1) << _log.Dump();
    EXPECT_EQ(second.GetComponent<Engine::Physics2D::BoxCollider2D>()->offset(), Vector2(0, 0));

    colliders.Dispose();
    colliders.Configure(&second);
    // Back at the first entry, the crop of 0 to 1 both ways covers the whole one-unit sprite.
    EXPECT_THAT(second.GetComponent<Engine::Physics2D::BoxCollider2D>()->size(), IsNear(Vector2(1, 1)))
        << "Dispose started again at the first entry";
    // Two errors for 'Bare' and one for 'Square'; the call after Dispose adds none.
    EXPECT_EQ(_log.failureCount(), 3) << _log.Dump();
}

}  // namespace
}  // namespace TaskBasedGameplayFramework::PuzzleGameplay
