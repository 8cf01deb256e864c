/*
 * Runs a sprite changer in a loaded scene with a source object and a target object, and checks
 * both a successful copy and a null source. The target object carries the renderer, the provider
 * and the changer together, so the call goes from changer to provider to the renderer beside them.
 */
#include "gameplay/rendering/SpriteChanger.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/LogCapture.h"
#include "gameplay/rendering/RenderingTypes.h"
#include "gameplay/testing/SceneFixture.h"

namespace CoreFramework::RenderingModule::Sprites {
namespace {

class SpriteChangerTest : public Gameplay::Testing::SceneFixture {
protected:
    // The JSON below names the provider and changer types, so they must be registered before Load.
    SpriteChangerTest() { RegisterRenderingTypes(Engine::TypeRegistry::Instance()); }
};

// Both "#target" references name the same object; the type of each field decides which of its
// components is meant.
TEST_F(SpriteChangerTest, CopiesTheGivenRenderersSpriteToTheProvidedOne) {
    const auto roots = Load(R"({"objects": [
        {"id": "source", "name": "Source", "components": [{"type": "Engine.SpriteRenderer"}]},
        {"id": "target", "name": "Target", "components": [
          {"type": "Engine.SpriteRenderer"},
          {"type": "CoreFramework.RenderingModule.Providers.SpriteProvider", "_sprite": "#target"},
          {"type": "CoreFramework.RenderingModule.Sprites.SpriteChanger", "_spriteProvider": "#target"}]}]})");
    const auto sprite = Engine::Sprite::Create(std::make_unique<Engine::Texture2D>(4, 4));
    auto* source = roots[0]->GetComponent<Engine::SpriteRenderer>();
    source->SetSprite(sprite.get());
    auto* changer = roots[1]->GetComponent<SpriteChanger>();
    changer->SetValue(source);
    EXPECT_EQ(roots[1]->GetComponent<Engine::SpriteRenderer>()->sprite(), sprite.get());

    // The target already holds the sprite at this point, so the null call must log exactly one
    // error and leave that sprite in place.
    Engine::Testing::LogCapture log;
    changer->SetValue(nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[SpriteChanger] No sprite renderer to copy from"), 1);
    EXPECT_EQ(roots[1]->GetComponent<Engine::SpriteRenderer>()->sprite(), sprite.get());
}

}  // namespace
}  // namespace CoreFramework::RenderingModule::Sprites
