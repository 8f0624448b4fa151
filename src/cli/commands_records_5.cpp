/*
 * Instantiates both templates for Commands alternatives 12 to 14, using the same index in each
 * pair because both address the record by its variant position.
 */
#include "record_groups.hpp"

namespace vesk::cli {

// Commands::Reply
template struct records::AlternativeOperations<Commands, 12>;
template struct AlternativeValue<Commands::Variant, 12>;
// Commands::SessionResume
template struct records::AlternativeOperations<Commands, 13>;
template struct AlternativeValue<Commands::Variant, 13>;
// Commands::PluginSessionStart
template struct records::AlternativeOperations<Commands, 14>;
template struct AlternativeValue<Commands::Variant, 14>;

}  // namespace vesk::cli
