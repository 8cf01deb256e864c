#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "framework/utils_module/IValueTransferer.h"
#include "game/common/drag/DragZoneBounds.h"
#include "gameplay/transform/IPositionSetter.h"
#include "gameplay/transform/OptimizedSmoothDisplacement.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::DragAndDrop {

// Keeps a dragged object's box (its own extents times the target's world scale, centred on the
// position plus Offset) inside the drag zone: Transfer clamps each axis on its own to the nearest
// edge (an object wider than the zone pins to the zone's maximum edge unless below its minimum),
// and answers OutOfBoundsValue without a zone. SetPosition hands the clamped position to the
// smooth displacement as its target.
class InDragZonePositionClamper
    : public Engine::Behaviour,
      public CoreFramework::TransformModule::PositionDisplacement::IPositionSetter,
      public Quen::CoreFramework::UtilsModule::Transferers::IValueTransferer<Engine::Vector2, Engine::Vector2> {
public:
    static void Reflect(Engine::TypeBuilder<InDragZonePositionClamper>& t);

    void Awake() override;

    void SetPosition(Engine::Vector2 targetPosition) override;
    Engine::Vector2 Transfer(Engine::Vector2 position) override;
    void SetDragZone(DragZones::DragZoneBounds* dragZone) { _dragZone = dragZone; }
    Engine::Vector2 Offset() const { return _offset; }
    void SetOffset(Engine::Vector2 offset) { _offset = offset; }
    // The object's box extents become half of `size` (depth 0).
    void SetDragZoneSize(Engine::Vector2 size);
    // The object's box extents become `size` itself (depth 0).
    void SetBoundsExtends(Engine::Vector2 size);
    // The object's own box with its extents multiplied, axis by axis, by the target's world scale.
    Engine::Bounds GetSynchronizedBounds() const;

private:
    Engine::Ref<Engine::Transform> _targetTransform;
    Engine::Ref<CoreFramework::TransformModule::PositionDisplacement::OptimizedSmoothDisplacement> _displacement;
    Engine::Vector2 _offset;
    Engine::Bounds _boundSize;
    Engine::Ref<DragZones::DragZoneBounds> _dragZone;
};

}  // namespace Curova::DragAndDrop
