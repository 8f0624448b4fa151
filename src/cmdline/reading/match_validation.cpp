#include <tuple>
#include <vector>

#include "reading/match_steps.hpp"
#include "vesk/cmdline/failures/failures.hpp"

namespace vesk::cmdline {

template <bool MoreWordsMayFollow>
Refusal* MatchValidation::check(Matches& top) const {
  for (Matches* level = &top; level != nullptr; level = level->sub_) {
    if (auto refusal = check_level<MoreWordsMayFollow>(*level)) {
      return refusal;
    }
  }
  return nullptr;
}

template <bool MoreWordsMayFollow>
Refusal* MatchValidation::check_level(Matches& level) const {
  const Command& command = *level.command_;
  const auto refuse = [&](Failure&& failure) {
    return &refusal_.emplace(std::move(failure), command);
  };
  if (command.shows_help_on_empty() && level.sub_ == nullptr && level.given_count_ == 0 &&
      !MoreWordsMayFollow) {
    return refuse(failures::help_on_missing_input(command, options_.render));
  }
  const auto slot_of = [&](const Arg& arg) -> Slot& { return level.slots_[command.index_of(arg)]; };
  const auto given = [&](const Arg* arg) {
    return arg != nullptr && slot_of(*arg).state == Slot::State::Given;
  };
  // Two arguments that cannot be given together are named the one given last first; letters
  // given in one word, such as `-xy`, count in the order of their places in it.
  const auto conflict = [&](const Arg& one, const Arg& other) {
    const ValueSource& one_at = slot_of(one).source;
    const ValueSource& other_at = slot_of(other).source;
    const bool other_first =
        std::tie(other_at.word, other_at.offset) < std::tie(one_at.word, one_at.offset);
    return refuse(other_first ? failures::conflict(one, other) : failures::conflict(other, one));
  };
  // A pass of its own, so that a match without a lookup, as most are, asks nothing more of each
  // argument.
  if (options_.environment.read != nullptr) {
    for (const Arg& arg : command.args()) {
      Slot& slot = slot_of(arg);
      if (slot.state == Slot::State::Absent && !arg.environment.empty()) {
        if (auto refusal = read_environment(level, arg, slot)) {
          return refusal;
        }
      }
    }
  }
  std::vector<const Arg*> missing;
  for (const Arg& arg : command.args()) {
    Slot& slot = slot_of(arg);
    if (slot.state != Slot::State::Absent) {
      continue;
    }
    if (arg.has_default) {
      if (arg.type->check != nullptr) {
        if (auto rejection = arg.type->check(arg.default_text, slot.number)) {
          return refuse(
              failures::invalid_value(arg, arg.default_text, *rejection, words_.is_from_utf16()));
        }
      }
      slot.text = arg.default_text;
      slot.state = Slot::State::Defaulted;
    } else if (arg.required && !MoreWordsMayFollow) {
      missing.push_back(&arg);
    }
  }
  if (!missing.empty()) {
    return refuse(failures::missing_required_arguments(missing));
  }
  for (const Arg& arg : command.args()) {
    if (!given(&arg)) {
      continue;
    }
    for (const std::string_view other_id : arg.conflicts) {
      const Arg* other = command.find_arg(other_id);
      if (!given(other)) {
        continue;
      }
      return conflict(arg, *other);
    }
  }
  for (const Group& group : command.groups()) {
    if (!group.exclusive && !group.required) {
      continue;
    }
    const Arg* first_given = nullptr;
    for (const std::string_view member : group.members) {
      const Arg* arg = command.find_arg(member);
      if (!given(arg)) {
        continue;
      }
      if (first_given != nullptr && group.exclusive) {
        return conflict(*arg, *first_given);
      }
      first_given = arg;
    }
    if (first_given == nullptr && group.required && !MoreWordsMayFollow) {
      std::vector<const Arg*> members;
      for (const std::string_view member : group.members) {
        if (const Arg* arg = command.find_arg(member)) {
          members.push_back(arg);
        }
      }
      return refuse(failures::one_of_required(members));
    }
  }
  if (command.is_subcommand_required() && level.sub_ == nullptr && !MoreWordsMayFollow) {
    return refuse(failures::subcommand_required());
  }
  return nullptr;
}

// A value from the environment stands in for the argument as a default would: it fills a
// required argument, but it is not given, so it neither conflicts nor counts where nothing
// given shows the help. It is copied into the match, as the lookup's may not last.
Refusal* MatchValidation::read_environment(Matches& level, const Arg& arg, Slot& slot) const {
  const EnvironmentLookup& lookup = options_.environment;
  const std::optional<std::string_view> found = lookup.read(lookup.context, arg.environment);
  if (!found || found->empty()) {
    return nullptr;
  }
  if (arg.type->check != nullptr) {
    if (auto rejection = arg.type->check(*found, slot.number)) {
      return &refusal_.emplace(
          failures::invalid_environment_value(arg, arg.environment, *found, *rejection,
                                              words_.is_from_utf16()),
          *level.command_);
    }
  }
  char* copy = arena_.make_array<char>(found->size());
  found->copy(copy, found->size());
  slot.text = std::string_view(copy, found->size());
  slot.state = Slot::State::Defaulted;
  return nullptr;
}

template Refusal* MatchValidation::check<false>(Matches& top) const;
template Refusal* MatchValidation::check<true>(Matches& top) const;

}  // namespace vesk::cmdline
