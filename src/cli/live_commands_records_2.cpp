#include "record_groups.hpp"

namespace vesk::cli {

// LiveCommands::ContextSave
template struct records::AlternativeOperations<LiveCommands, 6>;
template struct AlternativeValue<LiveCommands::Variant, 6>;
// LiveCommands::PsycheDownload
template struct records::AlternativeOperations<LiveCommands, 7>;
template struct AlternativeValue<LiveCommands::Variant, 7>;
// LiveCommands::ClearPsyche
template struct records::AlternativeOperations<LiveCommands, 8>;
template struct AlternativeValue<LiveCommands::Variant, 8>;
// LiveCommands::SuppressDrift
template struct records::AlternativeOperations<LiveCommands, 9>;
template struct AlternativeValue<LiveCommands::Variant, 9>;
// LiveCommands::Revive
template struct records::AlternativeOperations<LiveCommands, 10>;
template struct AlternativeValue<LiveCommands::Variant, 10>;

}  // namespace vesk::cli
