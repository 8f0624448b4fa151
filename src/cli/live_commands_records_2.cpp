/*
 * Compiles LiveCommands alternatives 3 to 5 for the whole program, matching the extern
 * declarations that keep other users of record_groups.hpp from instantiating them implicitly.
 */
#include "record_groups.hpp"

namespace vesk::cli {

// LiveCommands::Commune
template struct records::AlternativeOperations<LiveCommands, 3>;
template struct AlternativeValue<LiveCommands::Variant, 3>;
// LiveCommands::PulseWait
template struct records::AlternativeOperations<LiveCommands, 4>;
template struct AlternativeValue<LiveCommands::Variant, 4>;
// LiveCommands::ListPsyches
template struct records::AlternativeOperations<LiveCommands, 5>;
template struct AlternativeValue<LiveCommands::Variant, 5>;

}  // namespace vesk::cli
