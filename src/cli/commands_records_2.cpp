/*
 * Provides the one compiled copy of the operations and value helpers for Commands alternatives 3
 * to 5; each index is a position in Commands::Variant.
 */
#include "record_groups.hpp"

namespace vesk::cli {

// Commands::Ring
template struct records::AlternativeOperations<Commands, 3>;
template struct AlternativeValue<Commands::Variant, 3>;
// Commands::List
template struct records::AlternativeOperations<Commands, 4>;
template struct AlternativeValue<Commands::Variant, 4>;
// Commands::Whoami
template struct records::AlternativeOperations<Commands, 5>;
template struct AlternativeValue<Commands::Variant, 5>;

}  // namespace vesk::cli
