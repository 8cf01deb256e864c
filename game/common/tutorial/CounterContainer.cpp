/*
 * Binds the authored names of a counter table to the two structs: an entry pairs a Key with a
 * Value, and that Value holds the CounterData and Counter references.
 */
#include "game/common/tutorial/CounterContainer.h"

#include "engine/data/FieldTraits.h"
#include "engine/data/TypeBuilder.h"
#include "framework/behaviours/ICountable.h"

namespace Curova::Tutorial {

void CounterContainer::Reflect(Engine::TypeBuilder<CounterContainer>& t) {
    t.Field("CounterData", &CounterContainer::CounterData).Field("Counter", &CounterContainer::Counter);
}

void CounterContainerEntry::Reflect(Engine::TypeBuilder<CounterContainerEntry>& t) {
    t.Field("Key", &CounterContainerEntry::Key).Field("Value", &CounterContainerEntry::Value);
}

}  // namespace Curova::Tutorial
