#pragma once

#include <vector>

#include "engine/data/FieldTraits.h"
#include "engine/events/Event.h"

// How editor events read from and write to content. Only reflection and loading code includes
// this header (with engine/data/TypeBuilder.h), so components that merely hold or raise an Event
// stay free of the JSON library.

namespace Engine {

namespace Detail {
// `arguments` are the event's, in order.
std::vector<PersistentCall> ReadPersistentCalls(const Json& value, const std::vector<DynamicArgumentType>& arguments,
                                                ReadContext& context);
Json WritePersistentCalls(const std::vector<PersistentCall>& calls, WriteContext& context);
}  // namespace Detail

// A list of calls: [{"target": "#id/Type", "method": "Name"}, {"target": ..., "method": ...,
// "arg": constant}, {"target": ..., "method": ..., "dynamic": true}]; see docs/content-format.md.
template <class... Args>
struct FieldTraits<Event<Args...>> {
    static void Read(const Json& value, Event<Args...>& out, ReadContext& context) {
        const std::vector<Detail::DynamicArgumentType> arguments{Detail::DynamicArgument<Args>::Type()...};
        out.SetPersistentCalls(Detail::ReadPersistentCalls(value, arguments, context));
    }
    static Json Write(const Event<Args...>& value, WriteContext& context) {
        return Detail::WritePersistentCalls(value.persistentCalls(), context);
    }
};

}  // namespace Engine
