#pragma once

namespace CoreFramework::RenderingModule::Layers {

// The draw order of something drawn: its order within its sorting layer (higher draws on top)
// and the engine's id of that sorting layer.
class IRendererSorting {
public:
    virtual ~IRendererSorting() = default;
    virtual int GetOrder() = 0;
    virtual void SetOrder(int order) = 0;
    virtual int GetLayer() = 0;
    virtual void SetLayer(int layer) = 0;
};

}  // namespace CoreFramework::RenderingModule::Layers
