#pragma once

#include "engine/core/RectTransform.h"
#include "gameplay/transform/Mover.h"

namespace CoreFramework::TransformModule::PositionDisplacement {

// A Mover of a layout rectangle: one anchored-position move to the (x, y) of each vector, each with
// the data's ease, never relative.
class RectMover : public Mover {
public:
    RectMover(Engine::Ref<CoreFramework::TransformModule::Datas::SequenceData> sequenceData,
              Engine::Ref<Engine::RectTransform> selfTransform, const Engine::Event<>& onMoved,
              Engine::Object& owner);

    void Move() override;

private:
    Engine::Ref<Engine::RectTransform> _selfTransform;
};

}  // namespace CoreFramework::TransformModule::PositionDisplacement
