/*
 * Compiles Commands alternatives 6 to 8, pairing for each index the record layer's operations with
 * the copy, move and comparison helpers of AlternativeValue.
 */
#include "record_groups.hpp"

namespace vesk::cli {

// Commands::Stop
template struct records::AlternativeOperations<Commands, 6>;
template struct AlternativeValue<Commands::Variant, 6>;
// Commands::CleanupSession
template struct records::AlternativeOperations<Commands, 7>;
template struct AlternativeValue<Commands::Variant, 7>;
// Commands::QorSetup
template struct records::AlternativeOperations<Commands, 8>;
template struct AlternativeValue<Commands::Variant, 8>;

}  // namespace vesk::cli
