/*
 * Emits the definitions for Commands alternatives 27 and 28, the last two positions in its
 * 29-entry variant.
 */
#include "record_groups.hpp"

namespace vesk::cli {

// Commands::Doctor
template struct records::AlternativeOperations<Commands, 27>;
template struct AlternativeValue<Commands::Variant, 27>;
// Commands::EchoCommune
template struct records::AlternativeOperations<Commands, 28>;
template struct AlternativeValue<Commands::Variant, 28>;

}  // namespace vesk::cli
