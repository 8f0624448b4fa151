/*
 * Explicitly instantiates the record operations and variant value helpers for LiveCommands
 * alternatives 0 to 2, whose indices are counted separately from those of the Commands set.
 */
#include "record_groups.hpp"

namespace vesk::cli {

// LiveCommands::Start
template struct records::AlternativeOperations<LiveCommands, 0>;
template struct AlternativeValue<LiveCommands::Variant, 0>;
// LiveCommands::Stop
template struct records::AlternativeOperations<LiveCommands, 1>;
template struct AlternativeValue<LiveCommands::Variant, 1>;
// LiveCommands::List
template struct records::AlternativeOperations<LiveCommands, 2>;
template struct AlternativeValue<LiveCommands::Variant, 2>;

}  // namespace vesk::cli
