#include "record_groups.hpp"

namespace vesk::cli {

// LiveCommands::BootSpine
template struct records::AlternativeOperations<LiveCommands, 11>;
template struct AlternativeValue<LiveCommands::Variant, 11>;
// LiveCommands::Signoff
template struct records::AlternativeOperations<LiveCommands, 12>;
template struct AlternativeValue<LiveCommands::Variant, 12>;
// LiveCommands::AmendSignoff
template struct records::AlternativeOperations<LiveCommands, 13>;
template struct AlternativeValue<LiveCommands::Variant, 13>;
// LiveCommands::Fork
template struct records::AlternativeOperations<LiveCommands, 14>;
template struct AlternativeValue<LiveCommands::Variant, 14>;
// LiveCommands::PickSpec
template struct records::AlternativeOperations<LiveCommands, 15>;
template struct AlternativeValue<LiveCommands::Variant, 15>;

}  // namespace vesk::cli
