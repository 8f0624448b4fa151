/*
 * Holds the explicit instantiations for Commands alternatives 9 to 11; without them, uses of the
 * matching extern declarations could be left unresolved at link time.
 */
#include "record_groups.hpp"

namespace vesk::cli {

// Commands::Reboot
template struct records::AlternativeOperations<Commands, 9>;
template struct AlternativeValue<Commands::Variant, 9>;
// Commands::Signoff
template struct records::AlternativeOperations<Commands, 10>;
template struct AlternativeValue<Commands::Variant, 10>;
// Commands::Stash
template struct records::AlternativeOperations<Commands, 11>;
template struct AlternativeValue<Commands::Variant, 11>;

}  // namespace vesk::cli
