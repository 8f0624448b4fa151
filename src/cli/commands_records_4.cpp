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
// Commands::HookSubagentStart
template struct records::AlternativeOperations<Commands, 18>;
template struct AlternativeValue<Commands::Variant, 18>;
// Commands::HookSubagentStop
template struct records::AlternativeOperations<Commands, 19>;
template struct AlternativeValue<Commands::Variant, 19>;

}  // namespace vesk::cli
