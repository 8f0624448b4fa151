#pragma once

// What the shared libraries export: the public API of these headers and nothing else (they are
// built with hidden visibility). Windows builds are static, where nothing needs marking.
#if defined(__GNUC__) && !defined(_WIN32)
#define VESK_API __attribute__((visibility("default")))
#else
#define VESK_API
#endif

// Helpers behind the public API that only the project's own tests call: exported when the tests
// are built (VESK_EXPORT_INTERNALS), hidden in the libraries that are shipped.
#if defined(VESK_EXPORT_INTERNALS)
#define VESK_INTERNAL_API VESK_API
#else
#define VESK_INTERNAL_API
#endif
