/*
 * Compiles LiveCommands alternatives 14 and 15, the last positions in its 16-entry variant, for
 * other files to link.
 */
#include "record_groups.hpp"

namespace vesk::cli {

// LiveCommands::Fork
template struct records::AlternativeOperations<LiveCommands, 14>;
template struct AlternativeValue<LiveCommands::Variant, 14>;
// LiveCommands::PickSpec
template struct records::AlternativeOperations<LiveCommands, 15>;
template struct AlternativeValue<LiveCommands::Variant, 15>;

}  // namespace vesk::cli
