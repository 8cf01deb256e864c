#pragma once

#include <cstdint>

namespace Engine {

class Object;

// A 64-bit instance handle: slot index in the low 32 bits, serial in the high 32 bits. Serials come
// from one counter and are never reused within a run, so a handle to a destroyed object never
// matches the slot's next tenant.
using InstanceHandle = std::uint64_t;

inline constexpr InstanceHandle kNoHandle = 0;

// The table of live objects. Main thread only.
class ObjectRegistry {
public:
    static InstanceHandle Register(Object* object);
    // Invalidates the handle; lookups through it yield null from now on. Harmless when already done.
    static void Unregister(InstanceHandle handle);
    // The live object behind the handle, or null.
    static Object* Find(InstanceHandle handle);
    static bool IsAlive(InstanceHandle handle) { return Find(handle) != nullptr; }
    static std::uint32_t SerialOf(InstanceHandle handle) { return static_cast<std::uint32_t>(handle >> 32); }
    // Number of live registered objects (for leak checks in tests).
    static std::size_t LiveCount();
    // Counts the handles invalidated in this process: while two readings are equal, every handle
    // that was alive at the first is still alive (per-frame loops use it to skip lookups).
    static std::uint64_t unregisterCount() { return _unregisterCount; }

private:
    inline static std::uint64_t _unregisterCount = 0;
};

}  // namespace Engine
