#include "failing_allocations.hpp"

#include <cstdlib>
#include <new>

namespace vesk::hardening {
namespace {

// Replaced allocation functions receive no context, so their state can live nowhere but here;
// one per thread leaves the test framework's other threads alone.
thread_local std::optional<std::size_t> allocations_before_failure;
thread_local std::size_t allocations_made = 0;

}  // namespace

FailingAllocations::FailingAllocations(std::optional<std::size_t> succeeding) {
  allocations_made = 0;
  allocations_before_failure = succeeding;
}

FailingAllocations::~FailingAllocations() {
  allocations_before_failure.reset();
}

std::size_t FailingAllocations::made() const {
  return allocations_made;
}

}  // namespace vesk::hardening

namespace {

void* allocate(std::size_t size, std::size_t alignment) {
  using vesk::hardening::allocations_before_failure;
  if (allocations_before_failure) {
    if (*allocations_before_failure == 0) {
      throw std::bad_alloc();
    }
    --*allocations_before_failure;
  }
  ++vesk::hardening::allocations_made;
  const std::size_t requested = size == 0 ? 1 : size;
  void* memory =
      alignment <= alignof(std::max_align_t)
          ? std::malloc(requested)
          // aligned_alloc wants a size that is a multiple of the alignment.
          : std::aligned_alloc(alignment, (requested + alignment - 1) & ~(alignment - 1));
  if (memory == nullptr) {
    throw std::bad_alloc();
  }
  return memory;
}

}  // namespace

// The array and nothrow forms of the standard library forward to these.
void* operator new(std::size_t size) {
  return allocate(size, alignof(std::max_align_t));
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  return allocate(size, static_cast<std::size_t>(alignment));
}

void operator delete(void* memory) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
  std::free(memory);
}
