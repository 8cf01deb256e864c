/*
 * Keeps the process-wide list of classes that can be created and written by name or by type. Add
 * fills it and both Find overloads search it under one mutex, while IsA and Upcast work on an
 * entry already found and take no lock.
 */
#include "engine/json/JsonTypes.h"

#include <algorithm>
#include <deque>
#include <mutex>

namespace Engine::Text {
namespace {

struct Registry {
    std::mutex mutex;
    // A deque keeps its elements in place when it grows at the end, so pointers returned by Find
    // stay valid.
    std::deque<JsonTypes::Entry> entries;
};

Registry& Instance() {
    // Created on first use, so registering from another file's static initialiser works.
    static Registry registry;
    return registry;
}

}  // namespace

void JsonTypes::Add(Entry entry) {
    Registry& registry = Instance();
    std::lock_guard lock(registry.mutex);
    for (const Entry& existing : registry.entries) {
        // A match on either type or name is enough, and the first registration stays.
        if (existing.type == entry.type || existing.name == entry.name) return;  // registering again is harmless
    }
    registry.entries.push_back(std::move(entry));
}

template <class Matches>
const JsonTypes::Entry* FindEntry(const Matches& matches) {
    Registry& registry = Instance();
    std::lock_guard lock(registry.mutex);
    const auto it = std::find_if(registry.entries.begin(), registry.entries.end(), matches);
    return it != registry.entries.end() ? &*it : nullptr;
}

const JsonTypes::Entry* JsonTypes::Find(std::string_view name) {
    return FindEntry([&](const Entry& entry) { return entry.name == name; });
}

const JsonTypes::Entry* JsonTypes::Find(std::type_index type) {
    return FindEntry([&](const Entry& entry) { return entry.type == type; });
}

bool JsonTypes::IsA(const Entry& entry, std::type_index base) {
    return base == entry.type ||
           std::any_of(entry.bases.begin(), entry.bases.end(), [&](const auto& link) { return link.first == base; });
}

void* JsonTypes::Upcast(const Entry& entry, void* instance, std::type_index base) {
    if (base == entry.type) return instance;
    for (const auto& [type, upcast] : entry.bases) {
        if (type == base) return upcast(instance);
    }
    return nullptr;
}

}  // namespace Engine::Text
