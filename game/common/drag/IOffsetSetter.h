/*
 * Contract for anything that can be shifted in a given direction and put back.
 */
#pragma once

#include "game/common/drag/OffsetType.h"

namespace DragOffsetSystem::Interfaces {

class IOffsetSetter {
public:
    virtual ~IOffsetSetter() = default;
    virtual void SetOffset(Enums::OffsetType offsetType) = 0;
    virtual void ResetToDefault() = 0;
};

}  // namespace DragOffsetSystem::Interfaces
