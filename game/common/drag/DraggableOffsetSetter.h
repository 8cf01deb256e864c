#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/physics/BoxCollider2D.h"
#include "framework/filters/DefaultFilter.h"
#include "game/common/drag/BaseOffsetSetter.h"
#include "game/common/drag/InDragZonePositionClamper.h"
#include "gameplay/drag/IBeginDragBehaviour.h"
#include "gameplay/drag/IDragBehaviour.h"
#include "gameplay/drag/IEndDragBehaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace DragOffsetSystem::Core {

// Holds a tool off-centre while it is dragged: Begin shifts the picture towards _offsetSide and
// sets the clamper's and the collider's offsets to that direction's raw vector (not multiplied);
// a drag that finds _dragFilter closed, and End, shift everything back to what it was at start.
class DraggableOffsetSetter : public BaseOffsetSetter,
                              public CoreFramework::DragModule::IBeginDragBehaviour,
                              public CoreFramework::DragModule::IDragBehaviour,
                              public CoreFramework::DragModule::IEndDragBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<DraggableOffsetSetter>& t);

    void Start() override;
    void Begin(Engine::Vector2 position) override;
    void Dragging(Engine::Vector2 position) override;
    void End(Engine::Vector2 position) override;
    void ResetOffset();
    void SetPositionClamperOffset(Engine::Vector2 offset);
    void SetColliderOffset(Engine::Vector2 offset);
    bool IsDragging() const { return _isDragging; }

private:
    Engine::Ref<Engine::Physics2D::BoxCollider2D> _collider2D;
    Engine::Ref<CoreFramework::FiltersModule::DefaultFilter> _dragFilter;
    Engine::Ref<Curova::DragAndDrop::InDragZonePositionClamper> _positionClamper;
    Enums::OffsetType _offsetSide = Enums::OffsetType::Up;
    bool _isDragging = false;
    Engine::Vector2 _defaultPositionClamperOffset;
    Engine::Vector2 _defaultColliderOffset;
};

}  // namespace DragOffsetSystem::Core
