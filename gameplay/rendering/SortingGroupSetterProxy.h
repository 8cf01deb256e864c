#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SortingGroup.h"
#include "gameplay/rendering/IRendererSorting.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::RenderingModule::Layers {

// The sorting order and layer of a sorting group (which orders its whole object tree as one). Without one it
// logs an error, reads 0 and writes nothing.
class SortingGroupSetterProxy : public Engine::Behaviour, public IRendererSorting {
public:
    static void Reflect(Engine::TypeBuilder<SortingGroupSetterProxy>& t);

    int GetOrder() override;
    void SetOrder(int order) override;
    int GetLayer() override;
    void SetLayer(int layer) override;

private:
    Engine::SortingGroup* Target();

    Engine::Ref<Engine::SortingGroup> _sortingGroup;
};

}  // namespace CoreFramework::RenderingModule::Layers
