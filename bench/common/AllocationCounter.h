#pragma once

namespace Bench {

// Heap allocations made through operator new since the program started. Linking this library
// replaces the global operator new and delete with counting forms over malloc and free.
long long HeapAllocations();

}  // namespace Bench
