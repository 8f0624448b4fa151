/*
 * Replaces the global operator new and delete so that heap allocations made through them are
 * tallied per thread. The throwing forms of new go to allocate_or_throw and the nothrow ones to
 * allocate_or_null, which itself calls the throwing path, so a request of either kind is counted
 * in allocate. The forms of delete release memory without touching the tally, which therefore only
 * grows; a caller measures a stretch of work by subtracting two readings of allocations_so_far
 * taken on the same thread.
 */
#include "allocation_counter.hpp"

#include <cstddef>
#include <cstdlib>
#include <new>

namespace vesk::bench {
namespace {

// Replaced allocation functions receive no context, so the count can live nowhere but here.
// One per thread keeps the figures of the measuring thread free of the framework's other
// threads, and a constant initialiser makes it usable before any other initialisation runs.
thread_local AllocationCount counted;

// Counts before trying, so a failed attempt is included, and so is each retry that
// allocate_or_throw makes after a new-handler has run.
void* allocate(std::size_t size, std::size_t alignment) {
  ++counted.calls;
  counted.bytes += size;
  // malloc(0) may return null, which the caller would take for exhaustion, so an empty request
  // asks for one byte; the tally still adds 0 bytes.
  const std::size_t requested = size == 0 ? 1 : size;
  // malloc already meets alignments up to this limit. Above it the size is rounded up: 100 bytes
  // at alignment 64 give (100 + 63) & ~63 = 128, while 100 is what was counted.
  if (alignment <= alignof(std::max_align_t)) {
    return std::malloc(requested);
  }
  // aligned_alloc wants a size that is a multiple of the alignment.
  return std::aligned_alloc(alignment, (requested + alignment - 1) & ~(alignment - 1));
}

void* allocate_or_throw(std::size_t size, std::size_t alignment) {
  for (;;) {
    if (void* memory = allocate(size, alignment)) {
      return memory;
    }
    // A handler may free memory or install another handler, so it is fetched anew on each failure.
    // The loop ends when memory is found, no handler is set, or the handler throws or does not
    // return.
    std::new_handler handler = std::get_new_handler();
    if (handler == nullptr) {
      throw std::bad_alloc();
    }
    handler();
  }
}

void* allocate_or_null(std::size_t size, std::size_t alignment) noexcept {
  try {
    return allocate_or_throw(size, alignment);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

constexpr std::size_t plain = alignof(std::max_align_t);

std::size_t to_size(std::align_val_t alignment) {
  return static_cast<std::size_t>(alignment);
}

}  // namespace

AllocationCount allocations_so_far() {
  return counted;
}

}  // namespace vesk::bench

using vesk::bench::allocate_or_null;
using vesk::bench::allocate_or_throw;
using vesk::bench::plain;
using vesk::bench::to_size;

void* operator new(std::size_t size) {
  return allocate_or_throw(size, plain);
}
void* operator new[](std::size_t size) {
  return allocate_or_throw(size, plain);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return allocate_or_null(size, plain);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return allocate_or_null(size, plain);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  return allocate_or_throw(size, to_size(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return allocate_or_throw(size, to_size(alignment));
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return allocate_or_null(size, to_size(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return allocate_or_null(size, to_size(alignment));
}

// Memory from malloc and from aligned_alloc is both released with free, which also accepts null,
// so no form of delete needs its size or alignment argument.
void operator delete(void* memory) noexcept {
  std::free(memory);
}
void operator delete[](void* memory) noexcept {
  std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
  std::free(memory);
}
