/*
 * Provides the definitions for LiveCommands alternatives 6 to 8; the set is the first argument of
 * one template, while its variant type is that of the other.
 */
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

}  // namespace vesk::cli
