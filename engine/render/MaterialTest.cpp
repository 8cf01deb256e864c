/*
 * Checks that a material read from JSON assets carries its shader's effect and its listed values,
 * that a copy can change without touching its source, and that texture offset and scale are kept
 * per texture id.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include "engine/core/FileSystem.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/RenderTypes.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"

namespace Engine {
namespace {

TEST(Material, LoadsFromADataAssetWithItsShaderAndValues) {
    Testing::TestWorld world;
    Testing::TempFolder content;
    Assets::SetContentRoot(content.path());
    RegisterRenderTypes(TypeRegistry::Instance());
    std::filesystem::create_directories(content / "shaders");
    std::filesystem::create_directories(content / "materials");
    FileSystem::WriteAtomically(content / "shaders/Mask.asset.json", R"({"$type": "Engine.Shader", "effect": "TransitionMask"})");
    FileSystem::WriteAtomically(content / "materials/Round.asset.json", R"({
        "$type": "Engine.Material", "shader": "shaders/Mask.asset.json",
        "floats": [{"name": "_MaskValue", "value": 0.5}],
        "colors": [{"name": "_TransitionColor", "value": "#FF0000"}]})");

    Material* material = Assets::Current().Load<Material>("materials/Round.asset.json");
    // The content root is global, so it goes back before the first ASSERT: a failed one returns at
    // once and would leave later tests loading from this folder.
    Assets::SetContentRoot({});
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->effect(), ShaderEffect::TransitionMask);
    EXPECT_FLOAT_EQ(material->GetFloat("_MaskValue"), 0.5f);
    EXPECT_EQ(material->GetColor("_TransitionColor"), Color::red);
    // The JSON sets only _TransitionColor, so the main colour keeps its white default.
    EXPECT_EQ(material->color(), Color::white);

    auto copy = Material::Copy(*material);
    // The source must still read 0.5 after this, which shows that the two don't share stored
    // values.
    copy->SetFloat("_MaskValue", 2.f);
    EXPECT_FLOAT_EQ(material->GetFloat("_MaskValue"), 0.5f);
    EXPECT_EQ(copy->effect(), ShaderEffect::TransitionMask);
}

TEST(Material, TextureOffsetAndScaleAreKeptPerTexture) {
    Material material;
    const int paint = Shader::PropertyToID("_PaintTex");
    material.SetTextureScale(paint, {2, 3});
    // Set after the scale on purpose: storing the offset must leave the scale (2, 3) as it was.
    material.SetTextureOffset(paint, {0.5f, 0});
    EXPECT_EQ(material.GetTextureScale(paint), Vector2(2, 3));
    EXPECT_EQ(material.GetTextureOffset(paint), Vector2(0.5f, 0));
    EXPECT_EQ(material.GetTextureScale(Material::kMainTex), Vector2(1, 1));
    // Comes after the read above, so reading a default scale must not store a transform.
    EXPECT_FALSE(material.HasTextureTransform(Material::kMainTex));
}

}  // namespace
}  // namespace Engine
