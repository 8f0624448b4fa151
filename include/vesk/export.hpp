#pragma once

// Every public header includes this one before anything else, so that a compiler set below C++20
// meets this check first: it says so once and stops, instead of failing at the first C++20
// feature of a header with a long list of errors that name no cause. #error alone lets the
// compiler go on; the include of a file that does not exist ends the compilation there.
#if (defined(_MSVC_LANG) ? _MSVC_LANG : __cplusplus) < 202002L
#error "vesk needs C++20 (-std=c++20 or later)"
#include "vesk needs C++20"
#endif

// What the shared libraries export: the public API of these headers and nothing else (they are
// built with hidden visibility). Windows builds are static, where nothing needs marking.
#if defined(__GNUC__) && !defined(_WIN32)
#define VESK_API __attribute__((visibility("default")))
#else
#define VESK_API
#endif
