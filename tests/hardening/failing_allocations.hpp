#pragma once

#include <cstddef>
#include <optional>

// Global allocation functions that can be made to fail (failing_allocations.cpp replaces them
// for the binary that links it), so that a test can make each allocation of a piece of work
// fail in turn. Only the calling thread is affected.
namespace vesk::hardening {

// While it lives, allocations of the calling thread are counted from zero, and after
// `succeeding` of them (if given) every further one throws std::bad_alloc.
class FailingAllocations {
 public:
  explicit FailingAllocations(std::optional<std::size_t> succeeding);
  FailingAllocations(const FailingAllocations&) = delete;
  FailingAllocations& operator=(const FailingAllocations&) = delete;
  ~FailingAllocations();

  // The allocations made since construction, the failed one excluded.
  std::size_t made() const;
};

}  // namespace vesk::hardening
