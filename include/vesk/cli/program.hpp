#pragma once

// The record layer is a library of its own, vesk::records (headers under vesk/records/). This
// header and the names it keeps in vesk::cli serve programs written before the move, until the
// next minor version; new code includes vesk/records/program.hpp.
#include "vesk/records/program.hpp"

namespace vesk::cli {
using Program [[deprecated("use vesk::records::Program")]] = records::Program;
}  // namespace vesk::cli
