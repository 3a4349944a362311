#pragma once
// Heap allocations made by this process, counted by the global operator new
// that the benchmark binary replaces (alloc_counter.cpp). Reading the counter
// itself allocates nothing.
#include <cstdint>

namespace bench {

/// @brief Every operator new (any form) since the process started.
std::uint64_t allocations();

/// @brief While on, each allocation prints a short stack trace to stderr
/// (to find where a steady-state allocation comes from).
void set_trace_allocations(bool on);

}  // namespace bench
