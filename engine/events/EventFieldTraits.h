#pragma once

#include <typeindex>
#include <vector>

#include "engine/data/FieldTraits.h"
#include "engine/events/Event.h"

// How editor events read from and write to content. Only reflection and loading code includes
// this header (with engine/data/TypeBuilder.h), so components that merely hold or raise an Event
// stay free of the JSON library.

namespace Engine {

namespace Detail {
std::vector<PersistentCall> ReadPersistentCalls(const Json& value, const std::type_index* dynamicType,
                                                ReadContext& context);
Json WritePersistentCalls(const std::vector<PersistentCall>& calls, WriteContext& context);
}  // namespace Detail

// A list of calls: [{"target": "#id/Type", "method": "Name"}, {"target": ..., "method": ...,
// "arg": constant}, {"target": ..., "method": ..., "dynamic": true}]; see docs/content-format.md.
template <class... Args>
struct FieldTraits<Event<Args...>> {
    static void Read(const Json& value, Event<Args...>& out, ReadContext& context) {
        if constexpr (sizeof...(Args) == 0) {
            out.SetPersistentCalls(Detail::ReadPersistentCalls(value, nullptr, context));
        } else {
            const std::type_index dynamicType = FirstArgumentType<Args...>();
            out.SetPersistentCalls(Detail::ReadPersistentCalls(value, &dynamicType, context));
        }
    }
    static Json Write(const Event<Args...>& value, WriteContext& context) {
        return Detail::WritePersistentCalls(value.persistentCalls(), context);
    }

private:
    template <class First, class... Rest>
    static std::type_index FirstArgumentType() {
        return Detail::DynamicArgument<First>::Type();
    }
};

}  // namespace Engine
