#pragma once

// The record layer is a library of its own, vesk::records (headers under vesk/records/). This
// header and the names it keeps in vesk::cli serve programs written before the move, until the
// next minor version; new code includes vesk/records/declaration.hpp.
#include "vesk/cli/field_traits.hpp"
#include "vesk/records/declaration.hpp"

namespace vesk::cli {
// A namespace alias takes no deprecation: it stays here without a warning.
namespace declare = records::declare;
}  // namespace vesk::cli
