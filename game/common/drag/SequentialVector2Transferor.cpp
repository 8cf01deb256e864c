/*
 * Passes a value through a list of transferers, where an accepted answer becomes the input of the
 * next.
 */
#include "game/common/drag/SequentialVector2Transferor.h"

#include "engine/data/TypeBuilder.h"
#include "game/common/drag/DragAndDropConstants.h"

namespace Curova::Common {

void SequentialVector2Transferor::Reflect(Engine::TypeBuilder<SequentialVector2Transferor>& t) {
    t.Field("_transferorsList", &SequentialVector2Transferor::_transferorsList);
}

Engine::Vector2 SequentialVector2Transferor::Transfer(Engine::Vector2 value) {
    for (const Engine::Ref<Transferer>& transferer : _transferorsList) {
        Transferer* step = transferer.Get();
        if (step == nullptr) continue;
        const Engine::Vector2 answer = step->Transfer(value);
        // A rejected answer does not end the chain: the next transferer gets the last accepted
        // value, or the original input if none was accepted.
        if (!DragAndDrop::DragAndDropConstants::IsOutOfBounds(answer)) value = answer;
    }
    return value;
}

}  // namespace Curova::Common
