#pragma once

#include "vesk/export.hpp"

#include <string_view>

// The version of the vesk libraries a program is compiled against. Installed libraries keep
// their interface within one minor version (1.10.x): a program built against one links and runs
// with any other of the same major and minor version.
namespace vesk {

inline constexpr int version_major = 1;
inline constexpr int version_minor = 10;
inline constexpr int version_patch = 16;
inline constexpr std::string_view version_text = "1.10.16";

}  // namespace vesk
