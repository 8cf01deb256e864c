/*
 * Checks the rectangle record and the two components that measure one, an image by its rect
 * transform and a sprite by its renderer. The fixture registers the rendering types, then each
 * component test loads a scene from JSON, reads GetValue and compares corners worked out by hand.
 * The move tests rely on GetValue keeping its first measurement until InitializeShapeBounds is
 * called.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "gameplay/rendering/ImageShapeBounds.h"
#include "gameplay/rendering/RenderingTypes.h"
#include "gameplay/rendering/SpritesShapeBounds.h"
#include "gameplay/testing/SceneFixture.h"

namespace CoreFramework::RenderingModule::Shapes {
namespace {

using Engine::Vector2;

// Shared set-up for the tests, with a loader for images that differ only in pivot and position.
class ShapeBoundsTest : public Gameplay::Testing::SceneFixture {
protected:
    // Registration has to come before any Load, because the scene JSON names the component types
    // by their qualified names.
    ShapeBoundsTest() { RegisterRenderingTypes(Engine::TypeRegistry::Instance()); }

    // A 100 x 50 image with `pivot` whose pivot sits at `at`, unscaled and unrotated.
    Engine::GameObject* LoadImage(Vector2 pivot, Vector2 at) {
        // Formats a vector as a JSON array, since the scene text is assembled from strings.
        const auto vector = [](Vector2 v) {
            return "[" + std::to_string(v.x) + ", " + std::to_string(v.y) + "]";
        };
        // The reference "#image" points back at the object's own id, so the bounds component
        // measures the Image beside it. The scene has one root, hence index 0.
        return Load(R"({"objects": [{"id": "image", "name": "Image",
            "rect": {"pivot": )" +
                    vector(pivot) + R"(, "sizeDelta": [100, 50], "anchoredPosition": )" + vector(at) + R"(},
            "components": [{"type": "Engine.UI.Image"},
                           {"type": "CoreFramework.RenderingModule.Shapes.ImageShapeBounds", "_image": "#image"}]}]})")
            [0];
    }
};

TEST_F(ShapeBoundsTest, TheRecordOfARectangle) {
    const ShapeBorderPositionValues bounds({-50, -25}, {50, 25});
    EXPECT_EQ(bounds.MinValues(), Vector2(-50, -25));
    EXPECT_EQ(bounds.MaxValues(), Vector2(50, 25));
    EXPECT_EQ(bounds.Center(), Vector2(0, 0));
    // Half the diagonal of a 100 x 50 rectangle is sqrt(50 * 50 + 25 * 25), about 55.9017; the
    // root is inexact, so a tolerance is used.
    EXPECT_NEAR(bounds.Offset(), 55.9017f, 1e-4f);
    EXPECT_EQ(ShapeBorderPositionValues({10, 10}, {110, 60}).Center(), Vector2(60, 35));
}

// The size stays 100 x 50 while the pivot shifts the rectangle: min is at - pivot * size. Pivot
// (1, 1) at the origin gives (-100, -50), and pivot (0, 0) at (10, 10) gives (10, 10).
TEST_F(ShapeBoundsTest, AnImageIsMeasuredAroundItsPivot) {
    struct Case {
        const char* name;
        Vector2 pivot, at, min, max;
    } cases[] = {
        {"centred pivot at the origin", {0.5f, 0.5f}, {0, 0}, {-50, -25}, {50, 25}},
        {"lower-left pivot at (10, 10)", {0, 0}, {10, 10}, {10, 10}, {110, 60}},
        {"upper-right pivot at (0, 0)", {1, 1}, {0, 0}, {-100, -50}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::GameObject* image = LoadImage(c.pivot, c.at);
        const ShapeBorderPositionValues bounds = image->GetComponent<ImageShapeBounds>()->GetValue();
        EXPECT_EQ(bounds.MinValues(), c.min);
        EXPECT_EQ(bounds.MaxValues(), c.max);
        EXPECT_EQ(static_cast<Engine::RectTransform&>(image->transform()).anchoredPosition(), c.at)
            << "the anchored position is put back";
    }
}

TEST_F(ShapeBoundsTest, BoundsFollowAMoveOnlyWhenMeasuredAgain) {
    Engine::GameObject* image = LoadImage({0.5f, 0.5f}, {0, 0});
    auto* shape = image->GetComponent<ImageShapeBounds>();
    const ShapeBorderPositionValues first = shape->GetValue();
    static_cast<Engine::RectTransform&>(image->transform()).SetAnchoredPosition({20, 0});
    // The move alone changes nothing here, as the first GetValue stored its result.
    EXPECT_EQ(shape->GetValue(), first);
    shape->InitializeShapeBounds();
    // Measured again, the left edge is 20 - 50 = -30, while y keeps its -25.
    EXPECT_EQ(shape->GetValue().MinValues(), Vector2(-30, -25));
}

TEST_F(ShapeBoundsTest, ASpriteIsMeasuredByItsRendererBounds) {
    const auto sprite = Engine::Sprite::Create(std::make_unique<Engine::Texture2D>(200, 100));  // 2 x 1 units
    const auto roots = Load(R"({"objects": [{"id": "sprite", "name": "Sprite",
        "transform": {"position": [2, 1], "scale": [3, 2]},
        "components": [{"type": "Engine.SpriteRenderer"},
                       {"type": "CoreFramework.RenderingModule.Shapes.SpritesShapeBounds", "_spriteRenderer": "#sprite"}]}]})");
    // The sprite is set before the first GetValue, which takes the measurement that the later
    // calls reuse.
    roots[0]->GetComponent<Engine::SpriteRenderer>()->SetSprite(sprite.get());
    auto* shape = roots[0]->GetComponent<SpritesShapeBounds>();
    // Scaling 2 x 1 units by (3, 2) gives 6 x 2, so the half extents are (3, 1). Around (2, 1)
    // this spans (-1, 0) to (5, 2).
    EXPECT_EQ(shape->GetValue().MinValues(), Vector2(-1, 0));
    EXPECT_EQ(shape->GetValue().MaxValues(), Vector2(5, 2));
    roots[0]->transform().SetPosition({5, 5, 0});
    EXPECT_EQ(shape->GetValue().MinValues(), Vector2(-1, 0)) << "until measured again";
    shape->InitializeShapeBounds();
    EXPECT_EQ(shape->GetValue().Center(), Vector2(5, 5));
}

}  // namespace
}  // namespace CoreFramework::RenderingModule::Shapes
