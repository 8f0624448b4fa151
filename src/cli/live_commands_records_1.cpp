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
