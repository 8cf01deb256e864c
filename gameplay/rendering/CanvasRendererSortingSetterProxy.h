#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "gameplay/rendering/IRendererSorting.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::RenderingModule::Layers {

// The sorting order and layer of a UI canvas. Without one it logs an error, reads 0 and writes nothing.
class CanvasRendererSortingSetterProxy : public Engine::Behaviour, public IRendererSorting {
public:
    static void Reflect(Engine::TypeBuilder<CanvasRendererSortingSetterProxy>& t);

    int GetOrder() override;
    void SetOrder(int order) override;
    int GetLayer() override;
    void SetLayer(int layer) override;

private:
    Engine::UI::Canvas* Target();

    Engine::Ref<Engine::UI::Canvas> _canvas;
};

}  // namespace CoreFramework::RenderingModule::Layers
