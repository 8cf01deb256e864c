#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "gameplay/rendering/IRendererSorting.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::RenderingModule::Layers {

// The sorting order and layer of a renderer. Without one it logs an error, reads 0 and writes nothing.
class SpriteRendererSortingSetterProxy : public Engine::Behaviour, public IRendererSorting {
public:
    static void Reflect(Engine::TypeBuilder<SpriteRendererSortingSetterProxy>& t);

    int GetOrder() override;
    void SetOrder(int order) override;
    int GetLayer() override;
    void SetLayer(int layer) override;

private:
    Engine::Renderer* Target();

    Engine::Ref<Engine::Renderer> _renderer;
};

}  // namespace CoreFramework::RenderingModule::Layers
