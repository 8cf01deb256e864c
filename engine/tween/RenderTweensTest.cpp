/*
 * Runs a fade on a real renderer in a test world, first halfway to check the colour, then past the
 * destruction of its object.
 */
#include "engine/tween/RenderTweens.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/Ease.h"

namespace Engine::Tween {
namespace {

TEST(RenderTweens, FadeChangesOnlyTheAlphaAndDiesWithTheRenderer) {
    Testing::TestWorld world;
    auto* renderer = GameObject::Create("drop")->AddComponent<SpriteRenderer>();
    renderer->SetColor({0.2f, 0.4f, 0.6f, 1.f});
    Tweener fade = Fade(*renderer, 0.f, 1.f).SetEase(Ease::Linear);
    world.StepSeconds(0.5f);
    EXPECT_NEAR(renderer->color().a, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(renderer->color().r, 0.2f);
    EXPECT_FLOAT_EQ(renderer->color().b, 0.6f);

    // The fade still has half its second to run here, so it ends because its target goes.
    World::Current().Destroy(&renderer->gameObject());
    world.Step(0.1f);
    world.Step(1.f);
    EXPECT_FALSE(fade.IsActive());
}

}  // namespace
}  // namespace Engine::Tween
