/*
 * Checks the scroll's path, loop and stop on a loaded sprite, and the error from a mover that
 * lacks what it needs. The fixture loads the scene and keeps the material and the mover; the tests
 * set offsets on that material, step the world and read the main offset back.
 */
#include "gameplay/transform/TextureMover.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/LogCapture.h"
#include "gameplay/testing/IsNear.h"
#include "gameplay/testing/SceneFixture.h"
#include "gameplay/transform/TransformTypes.h"

namespace CoreFramework::TransformModule::PositionDisplacement {
namespace {

using Engine::Vector2;
using Gameplay::Testing::IsNear;

// Water whose main texture scrolls by (1, 0) in 2 s (the speed), endlessly and linearly; the
// offset of the texture named in the data ("_MaskTex") decides where the scroll ends.
class TextureMoverTest : public Gameplay::Testing::SceneFixture {
protected:
    TextureMoverTest() {
        RegisterTransformTypes(Engine::TypeRegistry::Instance());
        // The asset is written before the scene that refers to it by name. Fields it leaves out,
        // such as the loops and the ease, keep their defaults.
        _content.Write(
            "scroll.asset.json",
            R"({"$type": "CoreFramework.TransformModule.PositionDisplacement.Datas.TextureMovementData",
            "_speed": 2, "_mainTextureName": "_MaskTex"})");
        const auto roots = Load(R"({"objects": [{"name": "Water", "components": [
            {"type": "Engine.SpriteRenderer"},
            {"type": "CoreFramework.TransformModule.PositionDisplacement.TextureMover", "_movementData": "scroll.asset.json"}]}]})");
        // The test relies on this being the same material that the mover took when it woke, so
        // that offsets set here reach Begin.
        _material = roots[0]->GetComponent<Engine::SpriteRenderer>()->material();
        _mover = roots[0]->GetComponent<TextureMover>();
    }
    Vector2 MainOffset() const { return _material->GetTextureOffset(Engine::Material::kMainTex); }

    Engine::Material* _material = nullptr;
    TextureMover* _mover = nullptr;
};

TEST_F(TextureMoverTest, ScrollsTheMainTextureTowardsTheNamedTexturesOffsetPlusTheDirection) {
    // Set before Begin, which reads this offset once to fix the end: 0.5 plus a direction of 1
    // gives 1.5.
    _material->SetTextureOffset(Engine::Shader::PropertyToID("_MaskTex"), {0.5f, 0});
    _mover->Begin();
    _world.StepSeconds(1.f, 0.05f);
    EXPECT_THAT(MainOffset(), IsNear(Vector2(0.75f, 0))) << "half way from 0 to 1.5";
    _world.StepSeconds(1.5f, 0.05f);
    // In all 2.5 seconds have passed, so the second loop is 0.5 seconds into its 2: a quarter of
    // 1.5 is 0.375. A scroll that went on without restarting would be past 1.5.
    EXPECT_THAT(MainOffset(), IsNear(Vector2(0.375f, 0))) << "the loop restarts";
    _mover->End();
    // The offset is compared with itself a second later, so the check holds wherever the scroll
    // stopped.
    const Vector2 stopped = MainOffset();
    _world.StepSeconds(1.f, 0.05f);
    EXPECT_EQ(MainOffset(), stopped);
}

TEST_F(TextureMoverTest, WithoutARendererItReportsIt) {
    // This mover has neither data nor a renderer, and the text looked for is the prefix that both
    // of Begin's messages share.
    auto* mover = Engine::GameObject::Create("Bare")->AddComponent<TextureMover>();
    Engine::Testing::LogCapture log;
    mover->Begin();
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[TextureMover]"), 1);
}

}  // namespace
}  // namespace CoreFramework::TransformModule::PositionDisplacement
