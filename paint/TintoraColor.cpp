/*
 * Turns a click on a colour button into the surface's paint colour and keeps the palette's buttons
 * at the right height. Clicked lowers its own button first and then broadcasts "Reset" from the
 * parent; each receiver compares the sent colour with its own and either stays or rises.
 */
#include "paint/TintoraColor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/BroadcastMessage.h"
#include "engine/data/TypeBuilder.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector4.h"
#include "engine/render/SpriteRenderer.h"
#include "paint/Tintora.h"

namespace Tintora {

namespace {
constexpr float kLowered = -0.8f;  // local y while chosen
// One step of an 8-bit channel is 1/255, about 1.5e-5 when squared, so even neighbouring colours
// count as different.
constexpr float kSameColor = 1e-10f;  // squared difference below which two colours are one
}  // namespace

// The name must match the "Reset" string that Clicked broadcasts.
void TintoraColor::Reflect(Engine::TypeBuilder<TintoraColor>& t) { t.Method("Reset", &TintoraColor::Reset); }

void TintoraColor::Started(Tintora&) {
    if (GetComponent<Engine::SpriteRenderer>() == nullptr) {
        Engine::Log::Warning("[TintoraColor] '" + gameObject().name() + "' has no SpriteRenderer to take its colour from", this);
    }
}

void TintoraColor::Clicked(Tintora& surface) {
    const auto* sprite = GetComponent<Engine::SpriteRenderer>();
    if (sprite == nullptr) return;
    const Engine::Color color = sprite->color();
    surface.SetColor(Engine::Color32(color));
    const Engine::Vector3 position = transform().localPosition();
    transform().SetLocalPosition({position.x, kLowered, 0});
    // The clicked button receives this too, finds its own colour and stays lowered.
    if (Engine::Transform* parent = transform().parent()) Engine::BroadcastMessage(parent->gameObject(), "Reset", color);
}

void TintoraColor::Reset(Engine::Color color) {
    const auto* sprite = GetComponent<Engine::SpriteRenderer>();
    // Without a sprite there is no colour to match, so such a button rises.
    if (sprite != nullptr && (Engine::Vector4(color) - Engine::Vector4(sprite->color())).sqrMagnitude() < kSameColor) return;
    const Engine::Vector3 position = transform().localPosition();
    transform().SetLocalPosition({position.x, 0, 0});
}

}  // namespace Tintora
