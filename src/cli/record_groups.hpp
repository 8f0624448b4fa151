#pragma once

#include <cstddef>
#include <utility>
#include <variant>

#include "vesk/cli/commands.hpp"
#include "vesk/cli/record_set.hpp"

// The grammar's records are compiled at most three at a time, each group in a file of its own
// (commands_records_*.cpp, live_commands_records_*.cpp): the record layer's operations on each
// alternative of Commands and LiveCommands (record_set.hpp), and the copies, moves and
// comparisons behind their special members. Every other file reaches them through the tables of
// their sets and compiles none of them: a file compiling all 45 records took several times as
// long as any other, and a group's first record costs most (the variants' own machinery), each
// further one about a third of that.
namespace vesk::cli {

// Copying, moving and comparing the record a variant holds, one alternative at a time. Copies
// and assignments make the destination hold the alternative by emplacing a whole record, which
// compiles far less of the variant than its own constructors and assignments would.
template <class Variant, std::size_t Index>
struct AlternativeValue {
  using Record = std::variant_alternative_t<Index, Variant>;

  // Copied before `to` changes, so a copy that throws leaves `to` as it was.
  static void copy_into(Variant& to, const Variant& from);
  // A new variant holding the record moved from `from`: a set moved as a parse returns it is
  // built once, with no record made first only to be replaced.
  static Variant moved(Variant& from) noexcept;
  // Assigns in place when `to` holds the same alternative.
  static void move_into(Variant& to, Variant& from) noexcept;
  static bool equal(const Variant& left, const Variant& right);
};

template <class Variant, std::size_t Index>
void AlternativeValue<Variant, Index>::copy_into(Variant& to, const Variant& from) {
  to.template emplace<Index>(Record(std::get<Index>(from)));
}

template <class Variant, std::size_t Index>
Variant AlternativeValue<Variant, Index>::moved(Variant& from) noexcept {
  return Variant(std::in_place_index<Index>, std::move(std::get<Index>(from)));
}

template <class Variant, std::size_t Index>
void AlternativeValue<Variant, Index>::move_into(Variant& to, Variant& from) noexcept {
  Record& source = std::get<Index>(from);
  if (Record* target = std::get_if<Index>(&to)) {
    *target = std::move(source);
  } else {
    to.template emplace<Index>(std::move(source));
  }
}

template <class Variant, std::size_t Index>
bool AlternativeValue<Variant, Index>::equal(const Variant& left, const Variant& right) {
  return std::get<Index>(left) == std::get<Index>(right);
}

// Each group file instantiates its records' entries in both lists below; a record added to a
// set is added to them, and to a group.
static_assert(std::variant_size_v<LiveCommands::Variant> == 16);
static_assert(std::variant_size_v<Commands::Variant> == 29);

extern template struct records::AlternativeOperations<LiveCommands, 0>;
extern template struct records::AlternativeOperations<LiveCommands, 1>;
extern template struct records::AlternativeOperations<LiveCommands, 2>;
extern template struct records::AlternativeOperations<LiveCommands, 3>;
extern template struct records::AlternativeOperations<LiveCommands, 4>;
extern template struct records::AlternativeOperations<LiveCommands, 5>;
extern template struct records::AlternativeOperations<LiveCommands, 6>;
extern template struct records::AlternativeOperations<LiveCommands, 7>;
extern template struct records::AlternativeOperations<LiveCommands, 8>;
extern template struct records::AlternativeOperations<LiveCommands, 9>;
extern template struct records::AlternativeOperations<LiveCommands, 10>;
extern template struct records::AlternativeOperations<LiveCommands, 11>;
extern template struct records::AlternativeOperations<LiveCommands, 12>;
extern template struct records::AlternativeOperations<LiveCommands, 13>;
extern template struct records::AlternativeOperations<LiveCommands, 14>;
extern template struct records::AlternativeOperations<LiveCommands, 15>;
extern template struct records::AlternativeOperations<Commands, 0>;
extern template struct records::AlternativeOperations<Commands, 1>;
extern template struct records::AlternativeOperations<Commands, 2>;
extern template struct records::AlternativeOperations<Commands, 3>;
extern template struct records::AlternativeOperations<Commands, 4>;
extern template struct records::AlternativeOperations<Commands, 5>;
extern template struct records::AlternativeOperations<Commands, 6>;
extern template struct records::AlternativeOperations<Commands, 7>;
extern template struct records::AlternativeOperations<Commands, 8>;
extern template struct records::AlternativeOperations<Commands, 9>;
extern template struct records::AlternativeOperations<Commands, 10>;
extern template struct records::AlternativeOperations<Commands, 11>;
extern template struct records::AlternativeOperations<Commands, 12>;
extern template struct records::AlternativeOperations<Commands, 13>;
extern template struct records::AlternativeOperations<Commands, 14>;
extern template struct records::AlternativeOperations<Commands, 15>;
extern template struct records::AlternativeOperations<Commands, 16>;
extern template struct records::AlternativeOperations<Commands, 17>;
extern template struct records::AlternativeOperations<Commands, 18>;
extern template struct records::AlternativeOperations<Commands, 19>;
extern template struct records::AlternativeOperations<Commands, 20>;
extern template struct records::AlternativeOperations<Commands, 21>;
extern template struct records::AlternativeOperations<Commands, 22>;
extern template struct records::AlternativeOperations<Commands, 23>;
extern template struct records::AlternativeOperations<Commands, 24>;
extern template struct records::AlternativeOperations<Commands, 25>;
extern template struct records::AlternativeOperations<Commands, 26>;
extern template struct records::AlternativeOperations<Commands, 27>;
extern template struct records::AlternativeOperations<Commands, 28>;

extern template struct AlternativeValue<LiveCommands::Variant, 0>;
extern template struct AlternativeValue<LiveCommands::Variant, 1>;
extern template struct AlternativeValue<LiveCommands::Variant, 2>;
extern template struct AlternativeValue<LiveCommands::Variant, 3>;
extern template struct AlternativeValue<LiveCommands::Variant, 4>;
extern template struct AlternativeValue<LiveCommands::Variant, 5>;
extern template struct AlternativeValue<LiveCommands::Variant, 6>;
extern template struct AlternativeValue<LiveCommands::Variant, 7>;
extern template struct AlternativeValue<LiveCommands::Variant, 8>;
extern template struct AlternativeValue<LiveCommands::Variant, 9>;
extern template struct AlternativeValue<LiveCommands::Variant, 10>;
extern template struct AlternativeValue<LiveCommands::Variant, 11>;
extern template struct AlternativeValue<LiveCommands::Variant, 12>;
extern template struct AlternativeValue<LiveCommands::Variant, 13>;
extern template struct AlternativeValue<LiveCommands::Variant, 14>;
extern template struct AlternativeValue<LiveCommands::Variant, 15>;
extern template struct AlternativeValue<Commands::Variant, 0>;
extern template struct AlternativeValue<Commands::Variant, 1>;
extern template struct AlternativeValue<Commands::Variant, 2>;
extern template struct AlternativeValue<Commands::Variant, 3>;
extern template struct AlternativeValue<Commands::Variant, 4>;
extern template struct AlternativeValue<Commands::Variant, 5>;
extern template struct AlternativeValue<Commands::Variant, 6>;
extern template struct AlternativeValue<Commands::Variant, 7>;
extern template struct AlternativeValue<Commands::Variant, 8>;
extern template struct AlternativeValue<Commands::Variant, 9>;
extern template struct AlternativeValue<Commands::Variant, 10>;
extern template struct AlternativeValue<Commands::Variant, 11>;
extern template struct AlternativeValue<Commands::Variant, 12>;
extern template struct AlternativeValue<Commands::Variant, 13>;
extern template struct AlternativeValue<Commands::Variant, 14>;
extern template struct AlternativeValue<Commands::Variant, 15>;
extern template struct AlternativeValue<Commands::Variant, 16>;
extern template struct AlternativeValue<Commands::Variant, 17>;
extern template struct AlternativeValue<Commands::Variant, 18>;
extern template struct AlternativeValue<Commands::Variant, 19>;
extern template struct AlternativeValue<Commands::Variant, 20>;
extern template struct AlternativeValue<Commands::Variant, 21>;
extern template struct AlternativeValue<Commands::Variant, 22>;
extern template struct AlternativeValue<Commands::Variant, 23>;
extern template struct AlternativeValue<Commands::Variant, 24>;
extern template struct AlternativeValue<Commands::Variant, 25>;
extern template struct AlternativeValue<Commands::Variant, 26>;
extern template struct AlternativeValue<Commands::Variant, 27>;
extern template struct AlternativeValue<Commands::Variant, 28>;

}  // namespace vesk::cli
