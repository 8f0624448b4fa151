#include "vesk/cli/commands.hpp"

#include <cstddef>
#include <utility>
#include <variant>

#include "vesk/records/record_set.hpp"

namespace vesk::cli {
namespace {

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

// The special members of a set, each a call through the table of its records' own
// (AlternativeValue) instead of the variant's own, which compile more of the variant's machinery
// for every alternative.
template <class Indices, class Variant>
struct ValueTables;

template <std::size_t... Index, class Variant>
struct ValueTables<std::index_sequence<Index...>, Variant> {
  static constexpr void (*copy_into[])(Variant&, const Variant&) = {
      &AlternativeValue<Variant, Index>::copy_into...};
  static constexpr Variant (*moved[])(Variant&) noexcept = {
      &AlternativeValue<Variant, Index>::moved...};
  static constexpr void (*move_into[])(Variant&, Variant&) noexcept = {
      &AlternativeValue<Variant, Index>::move_into...};
  static constexpr bool (*equal[])(const Variant&,
                                   const Variant&) = {&AlternativeValue<Variant, Index>::equal...};
};

template <class Set>
using SetValues = ValueTables<std::make_index_sequence<std::variant_size_v<typename Set::Variant>>,
                              typename Set::Variant>;

// A set left without a record by an exception has no alternative whose entry could be called:
// copying it throws std::bad_variant_access, as a visit does, and moving it, which may not throw,
// gives a set of the first record or leaves the destination as it was.
template <class Set>
void copy_into(Set& to, const Set& from) {
  SetValues<Set>::copy_into[records::detail::held_index(from)](to.value, from.value);
}

template <class Set>
typename Set::Variant moved(Set& from) noexcept {
  if (from.value.valueless_by_exception()) {
    return {};
  }
  return SetValues<Set>::moved[from.value.index()](from.value);
}

template <class Set>
void move_into(Set& to, Set& from) noexcept {
  if (&to != &from && !from.value.valueless_by_exception()) {
    SetValues<Set>::move_into[from.value.index()](to.value, from.value);
  }
}

template <class Set>
bool equal(const Set& left, const Set& right) {
  if (left.value.index() != right.value.index()) {
    return false;
  }
  return left.value.valueless_by_exception() ||
         SetValues<Set>::equal[left.value.index()](left.value, right.value);
}

}  // namespace

LiveCommands::LiveCommands() = default;
LiveCommands::LiveCommands(const LiveCommands& other) {
  copy_into(*this, other);
}
LiveCommands::LiveCommands(LiveCommands&& other) noexcept : value(moved(other)) {}
LiveCommands& LiveCommands::operator=(const LiveCommands& other) {
  copy_into(*this, other);
  return *this;
}
LiveCommands& LiveCommands::operator=(LiveCommands&& other) noexcept {
  move_into(*this, other);
  return *this;
}
LiveCommands::~LiveCommands() = default;
bool LiveCommands::operator==(const LiveCommands& other) const {
  return equal(*this, other);
}

Commands::Commands() = default;
Commands::Commands(const Commands& other) {
  copy_into(*this, other);
}
Commands::Commands(Commands&& other) noexcept : value(moved(other)) {}
Commands& Commands::operator=(const Commands& other) {
  copy_into(*this, other);
  return *this;
}
Commands& Commands::operator=(Commands&& other) noexcept {
  move_into(*this, other);
  return *this;
}
Commands::~Commands() = default;
bool Commands::operator==(const Commands& other) const {
  return equal(*this, other);
}

}  // namespace vesk::cli
