/*
 * Emits the operations and the copy, move and comparison helpers for LiveCommands alternatives 9
 * to 11, each index selecting the record at that variant position.
 */
#include "record_groups.hpp"

namespace vesk::cli {

// LiveCommands::SuppressDrift
template struct records::AlternativeOperations<LiveCommands, 9>;
template struct AlternativeValue<LiveCommands::Variant, 9>;
// LiveCommands::Revive
template struct records::AlternativeOperations<LiveCommands, 10>;
template struct AlternativeValue<LiveCommands::Variant, 10>;
// LiveCommands::BootSpine
template struct records::AlternativeOperations<LiveCommands, 11>;
template struct AlternativeValue<LiveCommands::Variant, 11>;

}  // namespace vesk::cli
