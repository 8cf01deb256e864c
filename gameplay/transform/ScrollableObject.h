#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "framework/engine_events/InspectorEventExtensions.h"
#include "gameplay/transform/IScrollableBehaviour.h"
#include "gameplay/transform/ScrollableData.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::TransformModule::ScrollableObjects {

// Turns a drag into scroll positions for _selfTransform, moving nothing itself (wire its events to
// a position setter): BeginScroll notes where the content and the pointer are; Scroll raises
// _onScroll with the content's start position minus the pointer's travel times DragMultiplier (the
// content moves against the pointer for a positive multiplier) on the scrolled axes, and the
// content's current coordinate on the others; EndScroll raises _onEndScroll with the content's
// current world (x, y). Without a transform or data it logs an error and raises nothing.
class ScrollableObject : public Engine::Behaviour, public IScrollableBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<ScrollableObject>& t);

    void BeginScroll(Engine::Vector2 position) override;
    void Scroll(Engine::Vector2 position) override;
    void EndScroll(Engine::Vector2 position) override;

private:
    // _selfTransform, or null after logging an error.
    const Engine::Transform* Content();

    Engine::Ref<Engine::Transform> _selfTransform;
    Engine::Ref<Datas::ScrollableData> _scrollableData;
    CoreFramework::EngineExtensionsModule::InspectorEventExtensions::InspectorVector2Event _onScroll;
    CoreFramework::EngineExtensionsModule::InspectorEventExtensions::InspectorVector2Event _onEndScroll;
    Engine::Vector2 _contentBeginPosition;
    Engine::Vector2 _touchPosition;
    Engine::Vector2 _dragPosition;
};

}  // namespace CoreFramework::TransformModule::ScrollableObjects
