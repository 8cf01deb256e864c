/*
 * Replaces the C allocation functions and the global new and delete operators for the program it
 * is linked into, adding one to a shared counter per allocation request. Both families forward
 * straight to the C library's internal functions and not to each other, so one `new` counts once
 * instead of twice. Releases are not counted. The total only grows, so callers read it before and
 * after a section and subtract.
 */
#include "bench/common/AllocationCounter.h"

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <new>

// The C library's allocator under its internal names: the counting forms below count once and
// forward to them.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* memory);
}

namespace {

// Constant-initialised, so it is ready even for allocations made while other static objects are
// being constructed.
std::atomic<long long> g_allocations{0};

// Relaxed order is enough: threads lose no increments, and the counter is not used to order other
// memory.
void Count() { g_allocations.fetch_add(1, std::memory_order_relaxed); }

// Plain `new` passes alignment 0 and so takes the malloc branch, while an alignment of 64 goes to
// memalign. A size of 0 becomes 1 because `new` must return a non-null pointer on success, which
// malloc(0) need not do.
void* AllocateOrNull(std::size_t size, std::size_t alignment) {
    Count();
    if (size == 0) size = 1;
    return alignment <= alignof(std::max_align_t) ? __libc_malloc(size) : __libc_memalign(alignment, size);
}

void* Allocate(std::size_t size, std::size_t alignment) {
    if (void* memory = AllocateOrNull(size, alignment)) return memory;
    throw std::bad_alloc();
}

}  // namespace

long long Bench::HeapAllocations() { return g_allocations.load(std::memory_order_relaxed); }

extern "C" {
void* malloc(std::size_t size) {
    Count();
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    Count();
    return __libc_calloc(count, size);
}
// Counts one per call, even if the block is resized in place.
void* realloc(void* memory, std::size_t size) {
    Count();
    return __libc_realloc(memory, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
    Count();
    return __libc_memalign(alignment, size);
}
void* memalign(std::size_t alignment, std::size_t size) {
    Count();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    // An alignment of 24 is a multiple of 8 but not a power of two (24 & 23 is 16), so it is
    // refused, uncounted. Errors are returned, and `out` is written only on success.
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return EINVAL;
    Count();
    void* memory = __libc_memalign(alignment, size);
    if (memory == nullptr) return ENOMEM;
    *out = memory;
    return 0;
}
void free(void* memory) { __libc_free(memory); }
}

void* operator new(std::size_t size) { return Allocate(size, 0); }
void* operator new[](std::size_t size) { return Allocate(size, 0); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return AllocateOrNull(size, 0); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return AllocateOrNull(size, 0); }
void* operator new(std::size_t size, std::align_val_t alignment) { return Allocate(size, static_cast<std::size_t>(alignment)); }
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return AllocateOrNull(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return AllocateOrNull(size, static_cast<std::size_t>(alignment));
}
// All forms of delete can ignore size and alignment, since __libc_free takes blocks from both
// malloc and memalign.
void operator delete(void* memory) noexcept { __libc_free(memory); }
void operator delete[](void* memory) noexcept { __libc_free(memory); }
void operator delete(void* memory, std::size_t) noexcept { __libc_free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { __libc_free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { __libc_free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { __libc_free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { __libc_free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { __libc_free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { __libc_free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { __libc_free(memory); }
