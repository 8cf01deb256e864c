#pragma once

#include <limits>

#include "engine/core/Behaviour.h"
#include "gameplay/transform/ITransformPositionConfigurable.h"

namespace Engine {
class GameObject;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Curova::EndPattern {

// Scatters items from left to right in rows across the screen, at this component's height and
// depth: each row starts near the left edge (within _itemsOffsetRangeMultiplier x _itemsOffset of
// it) and each next item lands between one and _itemsOffsetRangeMultiplier item offsets further
// right; a row ends after _maxRowItemCount items or when the next place would reach the right
// limit. The limits are the camera's edges moved by _leftOffset and _rightOffset (Init, run when
// it starts); Dispose starts over.
class SequentialByScreenWidthPositionsConfigurator
    : public Engine::Behaviour,
      public CoreFramework::TransformModule::PositionDisplacement::TransformPositionConfigurators::ITransformPositionConfigurable {
public:
    static constexpr int StartPositionCount = 1;

    static void Reflect(Engine::TypeBuilder<SequentialByScreenWidthPositionsConfigurator>& t);

    void Start() override { Init(); }
    void Init();
    float GetNewPosition();
    void ConfigurePosition(Engine::GameObject* item) override;
    void ConfigurePosition(Engine::Transform* item);
    void Dispose() override;

private:
    float _leftOffset = 0;
    float _rightOffset = 0;
    float _itemsOffset = 0;
    float _itemsOffsetRangeMultiplier = 2;
    int _maxRowItemCount = 4;
    int _currentItemCount = 0;
    float _minX = std::numeric_limits<float>::lowest();
    float _maxX = std::numeric_limits<float>::max();
    float _lastPosition = std::numeric_limits<float>::max();
};

}  // namespace Curova::EndPattern
