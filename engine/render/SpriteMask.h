#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentList.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace Engine {

template <class T>
class TypeBuilder;

// Cuts sprite renderers that interact with masks: where its sprite's alpha is above alphaCutoff
// (placed like a sprite renderer's on this object) it counts as covering. Not drawn itself. Every
// enabled mask applies to every interacting sprite renderer; several masks cover their union.
class SpriteMask : public Behaviour {
public:
    static void Reflect(TypeBuilder<SpriteMask>& t);

    // Null leaves the mask covering nothing.
    Sprite* sprite() const { return _sprite.Get(); }
    void SetSprite(Sprite* sprite) { _sprite = sprite; }
    float alphaCutoff() const { return _alphaCutoff; }
    void SetAlphaCutoff(float cutoff) { _alphaCutoff = cutoff; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;

    Ref<Sprite> _sprite;
    float _alphaCutoff = 0.2f;
    ComponentListSlot _maskSlot;  // its place in the render system's list while enabled
};

}  // namespace Engine
