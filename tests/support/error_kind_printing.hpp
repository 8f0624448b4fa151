#pragma once

#include <ostream>

#include "vesk/cmdline/failures/failure.hpp"

namespace vesk::cmdline {

// Test output names a failure's kind instead of printing a number.
inline void PrintTo(ErrorKind kind, std::ostream* out) {
  *out << error_kind_name(kind);
}

}  // namespace vesk::cmdline
