/*
 * Draws small scenes through the render system into a recording backend and checks the commands
 * that arrive: where vertices land on screen, which part of a texture they use, which texture is
 * bound and which colour wins. Each test builds its objects in the fixture's world, steps that
 * world at least once and then reads the backend's last frame. The textures, materials, meshes and
 * sprites are locals that the components are given by pointer, so they are kept alive until the
 * last step of the test.
 */
#include "engine/render/DrawContext.h"

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestWorld.h"

namespace Engine {
namespace {

// A 100x100 screen seen by a camera of orthographic size 0.5: one world unit is 100 pixels and
// the world origin is the screen's centre.
class DrawContextTest : public ::testing::Test {
protected:
    // The members below are already built when this body runs, so the camera is created in the
    // test world. It stands at z -10 to have the objects at z 0 in front of it. The size of 0.5 is
    // half the visible height, so 2 * 0.5 = 1 unit spans the 100 pixels.
    DrawContextTest() {
        Screen::SetSize(100, 100);
        RenderSystem::Current().SetBackend(&backend);
        auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->transform().SetPosition({0, 0, -10});
        camera->SetOrthographicSize(0.5f);
    }
    // The screen size is set through a static call and outlives the fixture, so it is changed
    // again here to keep 100x100 from reaching later tests.
    ~DrawContextTest() override { Screen::SetSize(1920, 1080); }

    // Steps one frame and returns its single draw. A wrong count is reported with EXPECT, since
    // ASSERT can't be used in a function that returns a value; an empty frame then yields a static
    // empty command, so the reference stays valid. Otherwise it refers into the backend's last
    // frame: read it before stepping again.
    const DrawCommand& OnlyDraw() {
        world.Step();
        EXPECT_EQ(backend.lastFrame().draws.size(), 1u);
        static const DrawCommand kNone;
        return backend.lastFrame().draws.empty() ? kNone : backend.lastFrame().draws.front();
    }

    Testing::TestWorld world;
    NullRenderBackend backend;
};

// The smallest rectangle around the command's vertices, in pixels. It grows from the first vertex,
// so the command must have at least one.
Rect ScreenBox(const DrawCommand& command) {
    Vector2 low = command.vertices.front().position, high = low;
    for (const DrawVertex& v : command.vertices) {
        low = Vector2::Min(low, v.position);
        high = Vector2::Max(high, v.position);
    }
    return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

// The crop keeps 0 to 0.5 of the sprite on both axes. The whole sprite covers the 100x100 screen,
// so the lower left quarter remains, from 0 to 0.5 * 100 = 50 pixels.
TEST_F(DrawContextTest, PuzzleCropDrawsOnlyThePieceOfTheSprite) {
    Texture2D picture(100, 100);
    auto sprite = Sprite::Create(picture, Rect(0, 0, 100, 100));
    Material cut(Shader::Find("Puzzle/Crop"));
    auto* renderer = GameObject::Create("Piece")->AddComponent<SpriteRenderer>();
    renderer->SetSprite(sprite.get());
    renderer->SetSharedMaterial(&cut);
    // The crop limits come from the renderer's block and not from the material, so the block's
    // floats must reach the crop as well.
    MaterialPropertyBlock block;
    block.SetTexture("_MainTex", &picture);
    block.SetFloat("_MinX", 0.f);
    block.SetFloat("_MaxX", 0.5f);
    block.SetFloat("_MinY", 0.f);
    block.SetFloat("_MaxY", 0.5f);
    renderer->SetPropertyBlock(block);

    const DrawCommand& draw = OnlyDraw();
    EXPECT_EQ(ScreenBox(draw), Rect(0, 0, 50, 50));
    // The texture coordinates must end at 0.5 too: a picture squeezed whole into the smaller box
    // would pass the box check but reach 1 here.
    for (const DrawVertex& v : draw.vertices) {
        EXPECT_LE(v.uv.x, 0.5f + 1e-6f);
        EXPECT_LE(v.uv.y, 0.5f + 1e-6f);
    }
    EXPECT_EQ(draw.texture, picture.handle());
}

TEST_F(DrawContextTest, RepeatingTexturesAreSplitIntoWholeTexturePieces) {
    Texture2D tile(4, 4);
    tile.SetWrapMode(TextureWrapMode::Repeat);
    Material material;
    material.SetMainTexture(&tile);
    // A scale of 2 stretches the quad's coordinates from 0..1 to 0..2, so the texture repeats
    // twice along each axis and four whole copies cover the quad.
    material.SetTextureScale(Material::kMainTex, {2, 2});
    Mesh quad;
    quad.SetVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}});
    quad.SetUVs({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    // Both triangles share the edge between vertices 1 and 2, the quad's diagonal.
    quad.SetTriangles({0, 2, 1, 2, 3, 1});
    GameObject* object = GameObject::Create("Tiled");
    object->AddComponent<MeshFilter>()->SetSharedMesh(&quad);
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(&material);

    const DrawCommand& draw = OnlyDraw();
    EXPECT_EQ(ScreenBox(draw), Rect(0, 0, 100, 100));
    // Sums the triangle areas, each half of the absolute cross product of two edges, so winding
    // doesn't matter. An overlap would raise the sum above 10000 and a gap would lower it, neither
    // of which the outer box shows.
    float area = 0;
    for (std::size_t t = 0; t < draw.indices.size(); t += 3) {
        const Vector2 a = draw.vertices[static_cast<std::size_t>(draw.indices[t])].position;
        const Vector2 b = draw.vertices[static_cast<std::size_t>(draw.indices[t + 1])].position;
        const Vector2 c = draw.vertices[static_cast<std::size_t>(draw.indices[t + 2])].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    EXPECT_NEAR(area, 100.f * 100.f, 1e-2f);  // the pieces cover the quad once
    // No piece may reach outside 0..1, so drawing them doesn't depend on the backend repeating the
    // texture.
    for (const DrawVertex& v : draw.vertices) {
        EXPECT_GE(v.uv.x, -1e-6f);
        EXPECT_LE(v.uv.x, 1 + 1e-6f);
        EXPECT_GE(v.uv.y, -1e-6f);
        EXPECT_LE(v.uv.y, 1 + 1e-6f);
    }
    // Four copies of two triangles, with three indices each, make 24. A finer split is also
    // accepted.
    EXPECT_GE(draw.indices.size(), 4u * 6u);
}

// The expected alphas agree with (value - mask) / spread, clamped to 0..1. For the value 0.625 and
// spread 0.25, mask 0 gives 2.5, so 255; mask 0.5 gives 0.5, so about 128; mask 1 gives a negative
// number, so 0.
TEST_F(DrawContextTest, TransitionMaskCoversWhereTheMaskIsBelowTheValue) {
    Texture2D mask(3, 1);
    mask.SetPixel(0, 0, Color(0, 0, 0));
    mask.SetPixel(1, 0, Color(0.5f, 0.5f, 0.5f));
    mask.SetPixel(2, 0, Color(1, 1, 1));
    Material material(Shader::Find("Transition/Mask"));
    material.SetTexture("_MaskTex", &mask);
    material.SetFloat("_MaskSpread", 0.25f);
    material.SetColor("_TransitionColor", Color(0, 0, 1, 1));
    auto sprite = Sprite::Create(mask, Rect(0, 0, 3, 1));
    auto* renderer = GameObject::Create("Transition")->AddComponent<SpriteRenderer>();
    renderer->SetSprite(sprite.get());
    renderer->SetSharedMaterial(&material);

    struct Case {
        float value;
        std::uint8_t alphas[3];
    } cases[] = {{0.f, {0, 0, 0}}, {0.625f, {255, 128, 0}}, {2.f, {255, 255, 255}}};
    // The same material is changed between frames, so a layer left over from the previous value
    // would fail the next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        material.SetFloat("_MaskValue", c.value);
        const DrawCommand& draw = OnlyDraw();
        // The draw carries only a handle, and the test reads the pixels behind it. The ASSERT
        // below stops the test before a null layer is used.
        const auto* layer = dynamic_cast<const Texture2D*>(ObjectRegistry::Find(draw.texture));
        ASSERT_NE(layer, nullptr);
        for (int x = 0; x < 3; ++x) {
            const Color32 pixel = layer->GetPixel(x, 0);
            // Alpha is set to 0 on both sides to compare colour alone: the pixel must be blue even
            // where it is fully transparent.
            EXPECT_EQ(Color32(pixel.r, pixel.g, pixel.b, 0), Color32(0, 0, 255, 0)) << "pixel " << x;
            // Half grey is stored as 128 / 255 = 0.502, which gives (0.625 - 0.502) / 0.25 =
            // 0.492, or about 125.5. The tolerance of 3 around 128 allows for that.
            EXPECT_NEAR(pixel.a, c.alphas[x], 3) << "pixel " << x;  // mask bytes are 0, 128, 255
        }
    }
}

TEST_F(DrawContextTest, PropertyBlocksOverrideTheMaterialForOneRendererOnly) {
    Texture2D white(1, 1), paint(1, 1);
    Material shared(Shader::Find("Unlit/Color"));
    shared.SetColor(Color::green);
    Mesh quad;
    // One triangle without texture coordinates is enough, as only colours and textures are
    // checked.
    quad.SetVertices({{-0.1f, -0.1f, 0}, {0.1f, -0.1f, 0}, {-0.1f, 0.1f, 0}});
    quad.SetTriangles({0, 2, 1});
    // Gives the new objects the same mesh and material, so a difference between their draws can
    // only come from what is set afterwards.
    auto add = [&](const char* name) {
        GameObject* object = GameObject::Create(name);
        object->AddComponent<MeshFilter>()->SetSharedMesh(&quad);
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(&shared);
        return renderer;
    };
    add("plain");
    MaterialPropertyBlock red;
    red.SetColor("_Color", Color::red);
    add("blocked")->SetPropertyBlock(red);
    // Both textures are set, and the draw must bind the one under "_PaintTex" rather than the main
    // texture.
    Material painted(Shader::Find("Tintora"));
    painted.SetTexture("_PaintTex", &paint);
    painted.SetMainTexture(&white);
    auto* paintRenderer = add("painted");
    paintRenderer->SetSharedMaterial(&painted);

    world.Step();
    // The indices below rely on one piece per renderer, in the order the objects were created.
    const std::vector<DrawCommand> draws = backend.LastFramePieces();
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0].vertices[0].color, Color32(0, 255, 0, 255));
    EXPECT_EQ(draws[0].texture, kNoHandle);
    EXPECT_EQ(draws[1].vertices[0].color, Color32(255, 0, 0, 255));
    EXPECT_EQ(draws[2].texture, paint.handle());
}

TEST_F(DrawContextTest, SpriteMasksCutInteractingSprites) {
    Texture2D picture(4, 1);
    for (int x = 0; x < 4; ++x) picture.SetPixel(x, 0, Color::white);
    // Only the outer pixels 0 and 3 are made opaque; the expected values rely on pixels 1 and 2
    // starting with alpha 0.
    Texture2D maskBits(4, 1, TextureFormat::Alpha8);
    maskBits.SetPixel(0, 0, Color(1, 1, 1, 1));
    maskBits.SetPixel(3, 0, Color(1, 1, 1, 1));
    // At 4 pixels per unit both sprites are one unit wide and centred on the origin, so pixel x of
    // the mask lies exactly over pixel x of the picture.
    auto pictureSprite = Sprite::Create(picture, Rect(0, 0, 4, 1), {0.5f, 0.5f}, 4);
    auto maskSprite = Sprite::Create(maskBits, Rect(0, 0, 4, 1), {0.5f, 0.5f}, 4);
    GameObject::Create("Mask")->AddComponent<SpriteMask>()->SetSprite(maskSprite.get());
    auto* inside = GameObject::Create("Inside")->AddComponent<SpriteRenderer>();
    inside->SetSprite(pictureSprite.get());
    inside->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    auto* outside = GameObject::Create("Outside")->AddComponent<SpriteRenderer>();
    outside->SetSprite(pictureSprite.get());
    outside->SetMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);

    world.Step();
    const auto& draws = backend.lastFrame().draws;
    ASSERT_EQ(draws.size(), 2u);
    // Reads the alpha of the four pixels of the texture a draw uses. A missing texture gives -1,
    // which can't be mistaken for a transparent pixel.
    auto alphas = [](const DrawCommand& draw) {
        const auto* texture = dynamic_cast<const Texture2D*>(ObjectRegistry::Find(draw.texture));
        std::vector<int> out;
        for (int x = 0; x < 4; ++x) out.push_back(texture != nullptr ? Color32(texture->GetPixel(x, 0)).a : -1);
        return out;
    };
    EXPECT_EQ(alphas(draws[0]), (std::vector<int>{255, 0, 0, 255}));
    EXPECT_EQ(alphas(draws[1]), (std::vector<int>{0, 255, 255, 0}));

    // Opening one more mask pixel after a frame was drawn must show in the next one, so a cut
    // picture kept from the earlier frame may not be reused unchanged.
    maskBits.SetPixel(1, 0, Color(1, 1, 1, 1));
    maskBits.Apply();
    world.Step();
    EXPECT_EQ(alphas(backend.lastFrame().draws[0]), (std::vector<int>{255, 255, 0, 255}));
}

}  // namespace
}  // namespace Engine
