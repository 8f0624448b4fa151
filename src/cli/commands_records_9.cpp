/*
 * Gives the linker the operations and value helpers for Commands alternatives 24 to 26, with two
 * instantiations for each index, one from each template.
 */
#include "record_groups.hpp"

namespace vesk::cli {

// Commands::HookCheck
template struct records::AlternativeOperations<Commands, 24>;
template struct AlternativeValue<Commands::Variant, 24>;
// Commands::HookIdle
template struct records::AlternativeOperations<Commands, 25>;
template struct AlternativeValue<Commands::Variant, 25>;
// Commands::HookPrompt
template struct records::AlternativeOperations<Commands, 26>;
template struct AlternativeValue<Commands::Variant, 26>;

}  // namespace vesk::cli
