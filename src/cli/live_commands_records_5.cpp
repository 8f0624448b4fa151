/*
 * Instantiates both templates for LiveCommands alternatives 12 and 13, a group of two that other
 * files reach by linking.
 */
#include "record_groups.hpp"

namespace vesk::cli {

// LiveCommands::Signoff
template struct records::AlternativeOperations<LiveCommands, 12>;
template struct AlternativeValue<LiveCommands::Variant, 12>;
// LiveCommands::AmendSignoff
template struct records::AlternativeOperations<LiveCommands, 13>;
template struct AlternativeValue<LiveCommands::Variant, 13>;

}  // namespace vesk::cli
