#include "record_groups.hpp"

namespace vesk::cli {

// Commands::HookIdle
template struct records::AlternativeOperations<Commands, 25>;
template struct AlternativeValue<Commands::Variant, 25>;
// Commands::HookPrompt
template struct records::AlternativeOperations<Commands, 26>;
template struct AlternativeValue<Commands::Variant, 26>;
// Commands::Doctor
template struct records::AlternativeOperations<Commands, 27>;
template struct AlternativeValue<Commands::Variant, 27>;
// Commands::EchoCommune
template struct records::AlternativeOperations<Commands, 28>;
template struct AlternativeValue<Commands::Variant, 28>;

}  // namespace vesk::cli
