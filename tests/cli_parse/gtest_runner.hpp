#pragma once

#include <span>
#include <string_view>

#include "check_descriptor.hpp"

namespace vesk::checks {

inline constexpr int exit_all_passed = 0;
inline constexpr int exit_failed = 101;

// Hands `table` unchanged to GoogleTest, one registered test per descriptor under `suite`, and
// runs it with the process arguments. Returns the exit status: `exit_all_passed` when every
// check that ran passed (or help was asked for), `exit_failed` when one or more failed or an
// argument is left that GoogleTest does not take. The table must outlive the call.
int run_checks(std::string_view suite, std::span<const CheckDescriptor> table, int argc,
               char** argv);
int run_checks(std::string_view suite, std::span<const CheckDescriptor> table, int argc,
               wchar_t** argv);

}  // namespace vesk::checks
