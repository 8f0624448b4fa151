#pragma once

#include <span>

#include "check_descriptor.hpp"

namespace vesk::checks {

// The 43 checks of the vesk grammar, in byte-wise order of name.
std::span<const CheckDescriptor> cli_parse_checks();

}  // namespace vesk::checks
