#pragma once

#include <cstdint>

// Counts heap allocations through the global allocation functions, which this binary replaces
// (allocation_counter.cpp). Every form of operator new is counted, aligned and nothrow ones
// included, so nothing the code under measurement allocates escapes the figures.
namespace vesk::bench {

struct AllocationCount {
  std::uint64_t calls = 0;
  std::uint64_t bytes = 0;  // as requested, before any rounding by the allocator
};

// The allocations made by the calling thread since it started.
AllocationCount allocations_so_far();

// The allocations that `work` makes on the calling thread.
template <class Work>
AllocationCount allocations_of(Work&& work) {
  const AllocationCount before = allocations_so_far();
  work();
  const AllocationCount after = allocations_so_far();
  return {after.calls - before.calls, after.bytes - before.bytes};
}

}  // namespace vesk::bench
