/*
 * Supplies the definitions behind the extern declarations of Commands alternatives 18 to 20;
 * reordering the variant would change which records these indices compile here.
 */
#include "record_groups.hpp"

namespace vesk::cli {

// Commands::HookSubagentStart
template struct records::AlternativeOperations<Commands, 18>;
template struct AlternativeValue<Commands::Variant, 18>;
// Commands::HookSubagentStop
template struct records::AlternativeOperations<Commands, 19>;
template struct AlternativeValue<Commands::Variant, 19>;
// Commands::ListWorking
template struct records::AlternativeOperations<Commands, 20>;
template struct AlternativeValue<Commands::Variant, 20>;

}  // namespace vesk::cli
