#include "record_groups.hpp"

namespace vesk::cli {

// Commands::ListWorking
template struct records::AlternativeOperations<Commands, 20>;
template struct AlternativeValue<Commands::Variant, 20>;
// Commands::PsycheWrapper
template struct records::AlternativeOperations<Commands, 21>;
template struct AlternativeValue<Commands::Variant, 21>;
// Commands::SpineWrapper
template struct records::AlternativeOperations<Commands, 22>;
template struct AlternativeValue<Commands::Variant, 22>;
// Commands::TouchWrapper
template struct records::AlternativeOperations<Commands, 23>;
template struct AlternativeValue<Commands::Variant, 23>;
// Commands::HookCheck
template struct records::AlternativeOperations<Commands, 24>;
template struct AlternativeValue<Commands::Variant, 24>;

}  // namespace vesk::cli
