#pragma once

// What the shared libraries export: the public API of these headers and nothing else (they are
// built with hidden visibility). Windows builds are static, where nothing needs marking.
#if defined(__GNUC__) && !defined(_WIN32)
#define VESK_API __attribute__((visibility("default")))
#else
#define VESK_API
#endif
