#pragma once

namespace Bench {

// Heap allocations made since the program started: every form of operator new (plain, array,
// nothrow, aligned) and the C allocators (malloc, calloc, realloc, aligned_alloc, posix_memalign,
// memalign), so that a library allocating through either is counted. Linking this library
// replaces them with counting forms over the C library's own allocator.
long long HeapAllocations();

}  // namespace Bench
