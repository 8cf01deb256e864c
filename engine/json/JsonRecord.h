#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/json/JsonContext.h"

namespace Engine::Text {

template <class T>
struct JsonTraits;

namespace Detail {
// One member of a record, type-erased over its owner.
struct JsonMember {
    std::string name;
    std::function<bool(void* owner, const JsonNode& value, JsonReadContext& context)> read;
    std::function<JsonNode(const void* owner)> write;
};
}  // namespace Detail

// Describes how a record reads and writes itself as a JSON object, inside
// `static void T::DescribeJson(JsonRecord<T>& r)`:
//
//     r.Base<Animal>().Member("Name", &Dog::Name).Member("Tricks", &Dog::Tricks);
//
// Members are written in the order listed (a base's first) under the given names; reading
// matches each name exactly, then without regard to case; unknown members are ignored and
// absent ones keep the default of a default-constructed T.
template <class T>
class JsonRecord {
public:
    template <class C, class M>
        requires std::is_base_of_v<C, T>
    JsonRecord& Member(std::string name, M C::*member) {
        _members.push_back({std::move(name),
                            [member](void* owner, const JsonNode& value, JsonReadContext& context) {
                                return JsonTraits<M>::Read(value, static_cast<T*>(owner)->*member, context);
                            },
                            [member](const void* owner) { return JsonTraits<M>::Write(static_cast<const T*>(owner)->*member); }});
        return *this;
    }

    // Lists the members of a described base B first.
    template <class B>
    JsonRecord& Base() {
        static_assert(std::is_base_of_v<B, T>, "JsonRecord::Base<B>: B must be a base of T");
        for (const Detail::JsonMember& member : JsonRecord<B>::Members()) {
            _members.push_back({member.name,
                                [read = member.read](void* owner, const JsonNode& value, JsonReadContext& context) {
                                    return read(static_cast<B*>(static_cast<T*>(owner)), value, context);
                                },
                                [write = member.write](const void* owner) {
                                    return write(static_cast<const B*>(static_cast<const T*>(owner)));
                                }});
        }
        return *this;
    }

    // T's members, described once.
    static const std::vector<Detail::JsonMember>& Members() {
        static const std::vector<Detail::JsonMember> members = [] {
            JsonRecord<T> record;
            T::DescribeJson(record);
            return std::move(record._members);
        }();
        return members;
    }

private:
    std::vector<Detail::JsonMember> _members;
};

// Classes that describe themselves for JSON.
template <class T>
concept JsonDescribed = std::is_class_v<T> && requires(JsonRecord<T>& record) { T::DescribeJson(record); };

namespace Detail {
// Reads the members of an object into `instance` (a T*); false when a strict read would throw.
template <class T>
bool ReadMembers(void* instance, const JsonNode& object, JsonReadContext& context) {
    for (const JsonMember& member : JsonRecord<T>::Members()) {
        const JsonNode* value = FindMember(object, member.name);
        if (value == nullptr) continue;
        JsonPathScope scope(context, "." + member.name);
        member.read(instance, *value, context);  // a lenient misfit keeps the member's default
    }
    return true;
}

template <class T>
void WriteMembers(const void* instance, JsonNode& object) {
    for (const JsonMember& member : JsonRecord<T>::Members()) object[member.name] = member.write(instance);
}
}  // namespace Detail

}  // namespace Engine::Text
