/*
 * Checks the render system end to end: sprites go into a test world, world.Step() produces a
 * frame, and a recording backend tells what was drawn. The checks read that last frame's draw
 * calls, its clears, and the names of the drawn objects in order. Since a later step replaces the
 * frame, values to compare across steps are saved first. The sorting layers are process-wide
 * state, so the fixture sets them up and puts them back around a test.
 */
#include "engine/render/RenderSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"

namespace Engine {
namespace {

// Member order matters: the sprite keeps the address of the texture, so it is declared after it
// and destroyed before it.
class RenderSystemTest : public ::testing::Test {
protected:
    RenderSystemTest() {
        RegisterRenderTypes(TypeRegistry::Instance());
        // Gives Background, Default and Foreground the draw positions 0, 1 and 2, but the ids 1, 0
        // and 2.
        SortingLayer::SetLayers({"Background", "Default", "Foreground"});
        RenderSystem::Current().SetBackend(&backend);
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        // The camera looks along +z from -10, so a larger z is farther away, and a sprite at z -20
        // is behind it.
        cameraObject->transform().SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<Camera>();
        sprite = Sprite::Create(texture, Rect(0, 0, 4, 4));
    }
    // An empty list leaves just "Default" with id 0, so the next test does not inherit these
    // layers.
    ~RenderSystemTest() override { SortingLayer::SetLayers({}); }

    // Sprites made here share the fixture's one texture, which is what lets them join into one
    // draw call. A test that needs another texture replaces the sprite through the returned
    // pointer. With a parent, z is relative to that parent.
    SpriteRenderer* AddSprite(const std::string& name, const std::string& layer, int order, float z,
                              Transform* parent = nullptr) {
        GameObject* object = GameObject::Create(name, parent);
        object->transform().SetLocalPosition({0, 0, z});
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->SetSprite(sprite.get());
        renderer->SetSortingLayerName(layer);
        renderer->SetSortingOrder(order);
        return renderer;
    }

    Testing::TestWorld world;
    NullRenderBackend backend;
    Camera* camera = nullptr;
    Texture2D texture{4, 4};
    std::unique_ptr<Sprite> sprite;
};

// Consecutive draws of one texture are one call; where the sort order puts another texture
// between them, the call splits there, and only there.
TEST_F(RenderSystemTest, SpritesSharingATextureAreOneDrawCallUntilTheSortOrderPutsAnotherBetween) {
    // Orders 0 and 2 leave order 1 free for the sprite added later. The gap alone must not split
    // the call.
    for (int i = 0; i < 100; ++i) AddSprite("shared " + std::to_string(i), "Default", i < 50 ? 0 : 2, 0);
    world.Step();
    // Asserts rather than expects, because the lines below index draws[0].
    ASSERT_EQ(backend.lastFrame().draws.size(), 1u);
    EXPECT_EQ(backend.lastFrame().draws[0].pieces.size(), 100u);
    // A sprite is a quad of 4 vertices and two triangles, 6 indices, so 100 sprites give 400 and
    // 600.
    EXPECT_EQ(backend.lastFrame().draws[0].vertices.size(), 400u);
    EXPECT_EQ(backend.lastFrame().draws[0].indices.size(), 600u);

    Texture2D other(4, 4);
    auto otherSprite = Sprite::Create(other, Rect(0, 0, 4, 4));
    AddSprite("between", "Default", 1, 0)->SetSprite(otherSprite.get());  // orders 0 | 1 | 2
    // Foreground draws after Default whatever the order, so this sprite follows the 50 of order 2
    // and makes the last call 51 pieces.
    AddSprite("after all", "Foreground", 0, 0);
    world.Step();
    const auto& draws = backend.lastFrame().draws;
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0].texture, texture.handle());
    EXPECT_EQ(draws[0].pieces.size(), 50u);
    EXPECT_EQ(draws[1].texture, other.handle());
    EXPECT_EQ(draws[1].pieces.size(), 1u);
    EXPECT_EQ(draws[2].texture, texture.handle());
    EXPECT_EQ(draws[2].pieces.size(), 51u);
    EXPECT_EQ(backend.LastFrameSources().back(), "after all") << "a sprite on a later layer joins the call before it";
    // 51 quads use vertices 0 to 203. Indices counted across the whole frame would start after the
    // 51 quads of the first two calls and reach 407.
    EXPECT_EQ(*std::max_element(draws[2].indices.begin(), draws[2].indices.end()), 4 * 51 - 1)
        << "indices count from the start of the call's vertices";
}

// Drawing computes each object's world matrix at most once a frame, and only for what moved.
TEST_F(RenderSystemTest, AFrameComputesWorldMatricesOnlyForWhatMoved) {
    GameObject* group = GameObject::Create("group");
    for (int i = 0; i < 3; ++i) AddSprite("child " + std::to_string(i), "Default", i, 0, &group->transform());
    // Settles the new objects' matrices first, so that the counts below start from an unchanged
    // scene.
    world.Step();
    // The counter is a running total, so the difference is taken. The change runs inside the
    // measured span, so matrices it causes to be computed count too.
    auto matricesOf = [&](const std::function<void()>& change) {
        const std::uint64_t before = Transform::worldMatrixCount();
        change();
        world.Step();
        return Transform::worldMatrixCount() - before;
    };
    EXPECT_EQ(matricesOf([] {}), 0u) << "an unchanged frame";
    // Copied out as a number because the next step replaces the frame.
    const float x = backend.lastFrame().draws[0].vertices[0].position.x;
    EXPECT_EQ(matricesOf([&] { group->transform().SetLocalPosition({1, 0, 0}); }), 4u)
        << "the moved parent and its three sprites, once each";
    // Vertices are in screen space. Comparing shifts instead of positions keeps the sprite's size
    // and pivot out of the check.
    EXPECT_NEAR(backend.lastFrame().draws[0].vertices[0].position.x - x,
                camera->WorldToScreenPoint({1, 0, 0}).x - camera->WorldToScreenPoint({0, 0, 0}).x, 1e-3f)
        << "the sprites are drawn where their parent went";
    // Moving one child leaves its parent and siblings unchanged, so one matrix is computed.
    EXPECT_EQ(matricesOf([&] { group->transform().GetChild(1)->SetLocalPosition({0, 1, 0}); }), 1u);
}

TEST_F(RenderSystemTest, DrawsByLayerThenOrderThenFarToNear) {
    struct Item {
        const char* name;
        const char* layer;
        int order;
        float z;
    };
    // Items are listed in the order they are created and enabled, expected in the order they must
    // be drawn. In the first case Background with order 9 still draws before Default with 0 and
    // Foreground with -5.
    struct Case {
        const char* title;
        std::vector<Item> items;
        std::vector<std::string> expected;
    } cases[] = {
        {"layers beat orders", {{"a", "Foreground", -5, 0}, {"b", "Background", 9, 0}, {"c", "Default", 0, 0}}, {"b", "c", "a"}},
        {"orders within a layer", {{"a", "Default", 3, 0}, {"b", "Default", -1, 0}, {"c", "Default", 1, 0}}, {"b", "c", "a"}},
        {"far before near at equal order", {{"near", "Default", 0, -1}, {"far", "Default", 0, 4}, {"mid", "Default", 0, 0}},
         {"far", "mid", "near"}},
        {"order beats depth", {{"near", "Default", 0, -2}, {"far", "Default", 1, 5}}, {"near", "far"}},
        {"ties keep the order of enabling", {{"first", "Default", 0, 0}, {"second", "Default", 0, 0}}, {"first", "second"}},
        {"behind the camera is not drawn", {{"behind", "Default", 0, -20}, {"front", "Default", 0, 0}}, {"front"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        std::vector<GameObject*> made;
        for (const Item& item : c.items) made.push_back(&AddSprite(item.name, item.layer, item.order, item.z)->gameObject());
        world.Step();
        EXPECT_EQ(backend.LastFrameSources(), c.expected);
        // Destroying takes effect during a step, so the step after this loop empties the scene.
        // Without it the next case would also see these sprites.
        for (GameObject* object : made) World::Current().Destroy(object);
        world.Step();
    }
}

// Equal renderers draw in the order they were last enabled, through many disables, re-enables
// and destroys, with and without a sorting group in the scene.
TEST_F(RenderSystemTest, TiesFollowTheOrderOfEnablingThroughRemovals) {
    for (const bool withGroup : {false, true}) {
        SCOPED_TRACE(withGroup ? "with a sorting group" : "without sorting groups");
        GameObject* group = GameObject::Create("Group");
        // The group has no sprites under it. It is there to show that an enabled group elsewhere
        // in the scene does not disturb ties.
        group->AddComponent<SortingGroup>()->SetEnabled(withGroup);
        std::vector<SpriteRenderer*> sprites;
        std::vector<std::string> enabled;  // the order the draws must follow
        for (int i = 0; i < 20; ++i) {
            sprites.push_back(AddSprite("s" + std::to_string(i), "Default", 0, 0));
            enabled.push_back("s" + std::to_string(i));
        }
        // Mirrors the rule under test: disabling takes the name out of its place, and enabling
        // again puts it at the end instead of back where it was.
        auto disable = [&](int i) {
            sprites[static_cast<std::size_t>(i)]->SetEnabled(false);
            std::erase(enabled, "s" + std::to_string(i));
        };
        auto enable = [&](int i) {
            sprites[static_cast<std::size_t>(i)]->SetEnabled(true);
            enabled.push_back("s" + std::to_string(i));
        };
        // Leaves s0, s1 and s15 to s19. Enabling 7 and 3, cycling 0 and destroying s1 then gives
        // s15 to s19, s7, s3, s0.
        for (int i = 2; i < 15; ++i) disable(i);
        enable(7);
        enable(3);
        disable(0);
        enable(0);
        World::Current().Destroy(&sprites[1]->gameObject());
        std::erase(enabled, "s1");
        // Shifts the later sprites down by one, so the two lambdas, which index by number, must
        // not be called after this. It also keeps the cleanup loop from touching the destroyed
        // sprite.
        sprites.erase(sprites.begin() + 1);
        world.Step();  // draws s1 a last time, then carries out its destroy
        world.Step();
        EXPECT_EQ(backend.LastFrameSources(), enabled);

        World::Current().Destroy(group);
        for (SpriteRenderer* sprite : sprites) World::Current().Destroy(&sprite->gameObject());
        world.Step();
    }
}

// The group sits on the default layer with order 5, so its whole tree lands between 4 and 6. The
// members' own layers, Foreground and Background, decide just their order inside the group.
TEST_F(RenderSystemTest, SortingGroupDrawsItsTreeAsOneEntry) {
    GameObject* group = GameObject::Create("Group");
    auto* sorting = group->AddComponent<SortingGroup>();
    sorting->SetSortingOrder(5);
    AddSprite("inner high", "Foreground", 100, 0, &group->transform());
    AddSprite("inner low", "Background", 0, 0, &group->transform());
    AddSprite("outside 4", "Default", 4, 0);
    AddSprite("outside 6", "Default", 6, 0);
    world.Step();
    EXPECT_EQ(backend.LastFrameSources(), (std::vector<std::string>{"outside 4", "inner low", "inner high", "outside 6"}));

    // Without the group the members compete by their own layers: Background goes first and
    // Foreground last, around the two Default sprites.
    sorting->SetEnabled(false);
    world.Step();
    EXPECT_EQ(backend.LastFrameSources(), (std::vector<std::string>{"inner low", "outside 4", "outside 6", "inner high"}));
}

// The masks split the sprites by object layer: the main camera sees layer 0 and the overlay layer
// 5, so neither sprite is drawn twice. The overlay has the greater depth and draws second, and
// since it clears nothing, one red clear is recorded.
TEST_F(RenderSystemTest, CamerasClearAndDrawInDepthOrderAndHonourCullingMasks) {
    camera->SetBackgroundColor(Color::red);
    camera->SetCullingMask(LayerMask(1 << 0));
    GameObject* overlayObject = GameObject::Create("Overlay Camera");
    overlayObject->transform().SetPosition({0, 0, -10});
    auto* overlay = overlayObject->AddComponent<Camera>();
    overlay->SetDepth(1);
    overlay->SetClearFlags(CameraClearFlags::Nothing);
    overlay->SetCullingMask(LayerMask(1 << 5));
    AddSprite("world", "Default", 0, 0);
    AddSprite("ui", "Default", 0, 0)->gameObject().SetLayer(5);
    world.Step();
    EXPECT_EQ(backend.lastFrame().clears, std::vector<Color>{Color::red});
    EXPECT_EQ(backend.LastFrameSources(), (std::vector<std::string>{"world", "ui"}));
}

TEST_F(RenderSystemTest, SortingLayersKeepTheirIdsWhenTheDrawOrderChanges) {
    const int background = SortingLayer::NameToID("Background");
    const int foreground = SortingLayer::NameToID("Foreground");
    EXPECT_EQ(SortingLayer::NameToID("Default"), 0);
    EXPECT_EQ(SortingLayer::GetLayerValueFromID(background), 0);
    EXPECT_EQ(SortingLayer::GetLayerValueFromID(0), 1);
    // "Default" does not use up a number, so moving it changes the draw positions while Background
    // and Foreground keep ids 1 and 2.
    SortingLayer::SetLayers({"Default", "Background", "Foreground"});
    EXPECT_EQ(SortingLayer::NameToID("Background"), background);
    EXPECT_EQ(SortingLayer::GetLayerValueFromID(background), 1);
    EXPECT_EQ(SortingLayer::GetLayerValueFromID(foreground), 2);
    EXPECT_EQ(SortingLayer::NameToID("Missing"), -1);
    // An unknown id draws at the position of "Default", now 0.
    EXPECT_EQ(SortingLayer::GetLayerValueFromID(999), SortingLayer::GetLayerValueFromID(0));

    Testing::LogCapture log;
    auto* renderer = AddSprite("sprite", "Foreground", 0, 0);
    // Both refusals leave the layer at Foreground and log one error apiece, hence the count of 2.
    renderer->SetSortingLayerName("Missing");
    renderer->SetSortingLayerID(999);
    EXPECT_EQ(renderer->sortingLayerName(), "Foreground");
    EXPECT_EQ(log.Count(LogLevel::Error, "sorting layer"), 2);

    // Content gives the layer by name, and reading it stores the id. The type name resolves
    // because the fixture registered the render types.
    const auto objects = world.LoadObjects(R"({"objects": [{"name": "Loaded", "components": [
        {"type": "Engine.SpriteRenderer", "sortingLayer": "Background", "sortingOrder": 3}]}]})");
    const auto* loaded = objects.front()->GetComponent<SpriteRenderer>();
    EXPECT_EQ(loaded->sortingLayerID(), background);
    EXPECT_EQ(loaded->sortingOrder(), 3);
}

TEST_F(RenderSystemTest, OffScreenAndDisabledRenderersAreSkipped) {
    AddSprite("visible", "Default", 0, 0);
    // x = 50 lies outside the camera's view, so the sprite is left out although it is enabled.
    AddSprite("far right", "Default", 0, 0)->transform().SetPosition({50, 0, 0});
    AddSprite("disabled", "Default", 0, 0)->SetEnabled(false);
    world.Step();
    EXPECT_EQ(backend.LastFrameSources(), std::vector<std::string>{"visible"});
}

}  // namespace
}  // namespace Engine
