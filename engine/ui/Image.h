#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace Engine::UI {

// Shows a sprite stretched over its rectangle, tinted by its colour; without a sprite it fills
// the rectangle with the colour. Its preferred size is the sprite's size in canvas units (a sprite
// of 100 pixels per unit shows one canvas unit per pixel).
class Image : public Graphic, public ILayoutElement {
public:
    static void Reflect(TypeBuilder<Image>& t);

    Sprite* sprite() const { return _sprite.Get(); }
    void SetSprite(Sprite* sprite);
    // Sizes the rectangle to the preferred size.
    void SetNativeSize();

    Texture2D* mainTexture() const override;

    void CalculateLayoutInput(int) override {}
    float minSize(int) const override { return 0; }
    float preferredSize(int axis) const override;
    float flexibleSize(int) const override { return 0; }

protected:
    void OnPopulateMesh(Geometry& geometry) override;

private:
    Ref<Sprite> _sprite;
};

}  // namespace Engine::UI
