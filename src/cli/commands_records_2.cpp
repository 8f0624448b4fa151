#include "record_groups.hpp"

namespace vesk::cli {

// Commands::Whoami
template struct records::AlternativeOperations<Commands, 5>;
template struct AlternativeValue<Commands::Variant, 5>;
// Commands::Stop
template struct records::AlternativeOperations<Commands, 6>;
template struct AlternativeValue<Commands::Variant, 6>;
// Commands::CleanupSession
template struct records::AlternativeOperations<Commands, 7>;
template struct AlternativeValue<Commands::Variant, 7>;
// Commands::QorSetup
template struct records::AlternativeOperations<Commands, 8>;
template struct AlternativeValue<Commands::Variant, 8>;
// Commands::Reboot
template struct records::AlternativeOperations<Commands, 9>;
template struct AlternativeValue<Commands::Variant, 9>;

}  // namespace vesk::cli
