/*
 * Explicitly instantiates the record operations and variant value helpers for Commands
 * alternatives 0 to 2, which record_groups.hpp declares extern, so other files link to these.
 */
#include "record_groups.hpp"

namespace vesk::cli {

// Commands::Setup
template struct records::AlternativeOperations<Commands, 0>;
template struct AlternativeValue<Commands::Variant, 0>;
// Commands::Poll
template struct records::AlternativeOperations<Commands, 1>;
template struct AlternativeValue<Commands::Variant, 1>;
// Commands::Send
template struct records::AlternativeOperations<Commands, 2>;
template struct AlternativeValue<Commands::Variant, 2>;

}  // namespace vesk::cli
