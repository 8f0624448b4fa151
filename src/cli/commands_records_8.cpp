/*
 * Instantiates the operations and value helpers of Commands alternatives 21 to 23, each index in
 * this one group only, since an explicit instantiation may be defined once.
 */
#include "record_groups.hpp"

namespace vesk::cli {

// Commands::PsycheWrapper
template struct records::AlternativeOperations<Commands, 21>;
template struct AlternativeValue<Commands::Variant, 21>;
// Commands::SpineWrapper
template struct records::AlternativeOperations<Commands, 22>;
template struct AlternativeValue<Commands::Variant, 22>;
// Commands::TouchWrapper
template struct records::AlternativeOperations<Commands, 23>;
template struct AlternativeValue<Commands::Variant, 23>;

}  // namespace vesk::cli
