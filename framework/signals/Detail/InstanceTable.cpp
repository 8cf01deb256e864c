/*
 * Does the type registry and logging work for the InstanceTable template, which passes in only
 * type indexes and a forward-declared TypeInfo, so that including the template does not pull in
 * the registry.
 */
#include "framework/signals/Detail/InstanceTable.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/data/TypeRegistry.h"
#include "framework/signals/Detail/RegisteredName.h"

namespace Quen::SimpleIoC::Modules::Signals::Detail {

void LogAlreadyRegistered(const char* kind, std::type_index type) {
    std::string name = RegisteredName(type);
    // An unregistered class has no registered name, so the raw type name keeps the message from
    // ending in nothing.
    if (name.empty()) name = type.name();
    Engine::Log::Error(std::string(kind) + " already registered for type " + name);
}

void CheckRegistered(const char* kind, std::type_index type) {
    if (!RegisteredName(type).empty()) return;
    Engine::Log::Error("[Signals] " + std::string(kind) + " class " + Engine::DemangledTypeName(type) +
                       " is not registered: register it with Register" + kind +
                       " so that its Hash is its name and bridges can find it");
}

void* CreateRegistered(const Engine::TypeInfo& info, std::type_index base) {
    const Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    // Both tests come before create() runs, so a null result leaves no object behind without an
    // owner.
    if (!info.create || !registry.IsA(info, base)) return nullptr;
    return registry.Upcast(info, info.create(), base);
}

std::type_index TypeOf(const Engine::TypeInfo& info) {
    return info.type;
}

std::uint64_t NextTableSerial() {
    // The first serial is 1, because 0 in InstanceTable::Get means that nothing is cached yet.
    static std::uint64_t last = 0;  // tables are made on the main thread
    return ++last;
}

}  // namespace Quen::SimpleIoC::Modules::Signals::Detail
