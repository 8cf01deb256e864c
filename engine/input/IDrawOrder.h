#pragma once

namespace Engine::EventSystems {

// Implemented by the renderers of objects with colliders, so that a pointer over overlapping
// colliders goes to what is drawn on top: a higher sorting layer value first, then a higher order
// in the layer, then the object nearer the camera. Objects without one count as (0, 0).
class IDrawOrder {
public:
    virtual ~IDrawOrder() = default;
    // The position of the object's sorting layer in the drawing order of the layers.
    virtual int sortingLayerValue() const = 0;
    virtual int sortingOrder() const = 0;
};

}  // namespace Engine::EventSystems
