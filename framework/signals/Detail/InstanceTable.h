#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace Engine {
struct TypeInfo;
}

namespace Quen::SimpleIoC::Modules::Signals::Detail {

// Logs "<kind> already registered for type <name>" at error level.
void LogAlreadyRegistered(const char* kind, std::type_index type);
// Logs one error naming `type` when it has no registered name (an empty Hash no bridge can find).
void CheckRegistered(const char* kind, std::type_index type);
// A new instance of the registered class `info` as a Base, or null when it is not a Base.
void* CreateRegistered(const Engine::TypeInfo& info, std::type_index base);
std::type_index TypeOf(const Engine::TypeInfo& info);
// A number for a new table, never given twice in a process.
std::uint64_t NextTableSerial();

// One instance per class of `Base` (channels or signals) for the life of the process, created on
// first request and never removed. Lookup by class is a hash-table access; lookup by Hash walks the
// instances in creation order.
template <class Base>
class InstanceTable {
public:
    InstanceTable(const char* kind, std::size_t capacity) : _kind(kind), _serial(NextTableSerial()) {
        _byType.reserve(capacity);
        _ordered.reserve(capacity);
    }
    InstanceTable(const InstanceTable&) = delete;
    InstanceTable& operator=(const InstanceTable&) = delete;

    // Users look a class up at every use, so each class remembers its instance in this table and
    // skips the hash of its type name after the first call (instances are never removed). The
    // cache names the table by its serial, not its address: a table made where an ended one
    // lived must not take that one's instances.
    template <class T>
    T& Get() {
        static std::uint64_t cachedTable = 0;
        static T* cached = nullptr;
        if (cachedTable == _serial) return *cached;
        Base* found = Find(typeid(T));
        T& instance = found != nullptr ? static_cast<T&>(*found) : Bind<T>();
        cachedTable = _serial;
        cached = &instance;
        return instance;
    }
    // Null when `info` is not a class of Base.
    Base* Get(const Engine::TypeInfo& info) {
        if (Base* found = Find(TypeOf(info))) return found;
        return Bind(info);
    }

    // Creates the instance; when there is one already, logs the duplicate and returns it.
    template <class T>
    T& Bind() {
        if (Base* found = Find(typeid(T))) {
            LogAlreadyRegistered(_kind, typeid(T));
            return static_cast<T&>(*found);
        }
        CheckRegistered(_kind, typeid(T));
        return static_cast<T&>(Add(typeid(T), std::make_unique<T>()));
    }
    Base* Bind(const Engine::TypeInfo& info) {
        const std::type_index type = TypeOf(info);
        if (Base* found = Find(type)) {
            LogAlreadyRegistered(_kind, type);
            return found;
        }
        auto* created = static_cast<Base*>(CreateRegistered(info, typeid(Base)));
        return created != nullptr ? &Add(type, std::unique_ptr<Base>(created)) : nullptr;
    }

    // The first instance created whose Hash is `hash` (exact), or null. Classes never requested
    // have no instance and are not found.
    Base* FindByHash(std::string_view hash) const {
        if (hash.empty()) return nullptr;
        for (const auto& instance : _ordered) {
            if (instance->Hash() == hash) return instance.get();
        }
        return nullptr;
    }

private:
    Base* Find(std::type_index type) const {
        auto it = _byType.find(type);
        return it != _byType.end() ? it->second : nullptr;
    }
    Base& Add(std::type_index type, std::unique_ptr<Base> instance) {
        Base& added = *instance;
        _byType.emplace(type, &added);
        _ordered.push_back(std::move(instance));
        return added;
    }

    const char* _kind;
    std::uint64_t _serial;
    std::unordered_map<std::type_index, Base*> _byType;
    std::vector<std::unique_ptr<Base>> _ordered;
};

}  // namespace Quen::SimpleIoC::Modules::Signals::Detail
