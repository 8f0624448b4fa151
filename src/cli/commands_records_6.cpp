/*
 * Generates the code for Commands alternatives 15 to 17, so that files seeing only the extern
 * declarations can call their operations and value helpers.
 */
#include "record_groups.hpp"

namespace vesk::cli {

// Commands::Live
template struct records::AlternativeOperations<Commands, 15>;
template struct AlternativeValue<Commands::Variant, 15>;
// Commands::NewAlarm
template struct records::AlternativeOperations<Commands, 16>;
template struct AlternativeValue<Commands::Variant, 16>;
// Commands::VersionRemind
template struct records::AlternativeOperations<Commands, 17>;
template struct AlternativeValue<Commands::Variant, 17>;

}  // namespace vesk::cli
