/*
 * Hands out x positions row by row, each drawn from the one before, and goes back to the left when
 * the row is full or the right limit is reached. Init has to read the camera's edges before the
 * first position is asked for. _lastPosition and _currentItemCount carry the row from call to
 * call, so the order of the calls is the order of the items.
 */
#include "game/common/filters/SequentialByScreenWidthPositionsConfigurator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/data/TypeBuilder.h"
#include "game/common/aspect/CameraBorders.h"

namespace Curova::EndPattern {
namespace {

// A uniform draw in [low, high] made as a share of the way, so that a range whose ends are not
// finite yet (before the first row) still takes exactly one draw and never reaches the generator.
float Between(float low, float high) { return low + Engine::Random::Range(0.f, 1.f) * (high - low); }

}  // namespace

void SequentialByScreenWidthPositionsConfigurator::Reflect(Engine::TypeBuilder<SequentialByScreenWidthPositionsConfigurator>& t) {
    using Self = SequentialByScreenWidthPositionsConfigurator;
    t.Field("_leftOffset", &Self::_leftOffset)
        .Field("_rightOffset", &Self::_rightOffset)
        .Field("_itemsOffset", &Self::_itemsOffset)
        .Field("_itemsOffsetRangeMultiplier", &Self::_itemsOffsetRangeMultiplier)
        .Field("_maxRowItemCount", &Self::_maxRowItemCount)
        .Method("Init", &Self::Init)
        .Method("ConfigurePosition", static_cast<void (Self::*)(Engine::GameObject*)>(&Self::ConfigurePosition))
        .Method("ConfigurePosition", static_cast<void (Self::*)(Engine::Transform*)>(&Self::ConfigurePosition))
        .Method("Dispose", &Self::Dispose);
}

void SequentialByScreenWidthPositionsConfigurator::Init() {
    const Utils::AspectRatio::CameraBorders borders;
    // The edges are read once: a later change of the camera counts only after another Init.
    _minX = borders.GetCameraRect().LeftBottom.x + _leftOffset;
    _maxX = borders.GetCameraRect().RightBottom.x + _rightOffset;
}

float SequentialByScreenWidthPositionsConfigurator::GetNewPosition() {
    // Both places are drawn on each call, whichever is used. With _minX -3, an item offset of 1
    // and a multiplier of 2, a row starts in -3 to -1, and the item after one at 0 lands in 1 to
    // 2.
    const float rowStart = Between(_minX, _minX + _itemsOffsetRangeMultiplier * _itemsOffset);
    const float next = Between(_lastPosition + _itemsOffset, _lastPosition + _itemsOffset * _itemsOffsetRangeMultiplier);
    float position = 0;
    if (_currentItemCount == 0 || next >= _maxX) {
        position = rowStart;
        _currentItemCount = StartPositionCount;
    } else {
        position = next;
        // The row's last item sets the count to 0, which makes the next call start a row: with a
        // maximum of 4 it runs 1, 2, 3, 0.
        _currentItemCount = _currentItemCount + 1 >= _maxRowItemCount ? 0 : _currentItemCount + 1;
    }
    _lastPosition = position;
    return position;
}

void SequentialByScreenWidthPositionsConfigurator::ConfigurePosition(Engine::GameObject* item) {
    if (item != nullptr) ConfigurePosition(&item->transform());
}

void SequentialByScreenWidthPositionsConfigurator::ConfigurePosition(Engine::Transform* item) {
    // Returning before the draw keeps a null item from using up a place in the row.
    if (item == nullptr) return;
    const Engine::Vector3 own = transform().position();
    item->SetPosition({GetNewPosition(), own.y, own.z});
}

void SequentialByScreenWidthPositionsConfigurator::Dispose() {
    _currentItemCount = 0;
    _lastPosition = std::numeric_limits<float>::max();
    _minX = std::numeric_limits<float>::lowest();
    _maxX = std::numeric_limits<float>::max();
}

}  // namespace Curova::EndPattern
