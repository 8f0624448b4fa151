#pragma once

// Defines VESK_SANITIZED_BUILD where a sanitizer instruments the build: such a build has larger
// frames and reserves address space of its own, so figures about stack depth and memory limits
// do not hold there. GCC names the sanitizers by macros, clang by __has_feature.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || \
    __has_feature(memory_sanitizer)
#define VESK_SANITIZED_BUILD 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define VESK_SANITIZED_BUILD 1
#endif
