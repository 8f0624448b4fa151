/*
 * Derives from a command's definition what its descriptions need: its path, the pieces of its
 * usage line and argument names, and the facts of one argument. The token functions build no
 * string; they emit marked pieces in reading order to the caller's sink, and the larger walks call
 * the smaller ones, so a positional looks the same in a usage line and as a name. The facts are
 * views and pointers into the definition, which must outlive them.
 */
#include "help/describe.hpp"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "definition/builtins.hpp"

namespace vesk::cmdline {
namespace {

bool names(std::span<const std::string_view> ids, std::string_view id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The order matters: built_in_options takes a prefix of this array, so the help entry has to stay
// first.
constexpr Arg built_ins[] = {
    {.id = builtins::help_long,
     .long_name = builtins::help_long,
     .help = builtins::help_about,
     .short_name = builtins::help_short,
     .type = &types::flag,
     .kind = ArgKind::Flag},
    {.id = builtins::version_long,
     .long_name = builtins::version_long,
     .help = builtins::version_about,
     .short_name = builtins::version_short,
     .type = &types::flag,
     .kind = ArgKind::Flag},
};

// Whether two different arguments of `command` cannot be given together.
bool excludes(const Command& command, const Arg& arg, const Arg& other) {
  // Compares addresses, not ids, so arg must be the element of command.args() itself. A copy would
  // count as another argument and, in an exclusive group, exclude itself.
  if (&arg == &other) {
    return false;
  }
  // A conflict declared on one side is enough, so the result is the same with the two arguments
  // swapped.
  if (names(arg.conflicts, other.id) || names(other.conflicts, arg.id)) {
    return true;
  }
  const auto groups = command.groups();
  return std::any_of(groups.begin(), groups.end(), [&](const Group& group) {
    return group.exclusive && names(group.members, arg.id) && names(group.members, other.id);
  });
}

// Without a default label, a compiler that warns about unhandled enumerators points here when
// ArgKind grows.
Gathers gathers_of(ArgKind kind) {
  switch (kind) {
    case ArgKind::TrailingList:
      return Gathers::remaining_words;
    case ArgKind::PositionalList:
      return Gathers::remaining_positionals;
    case ArgKind::Repeated:
      return Gathers::every_value;
    case ArgKind::Counted:
      return Gathers::times_given;
    case ArgKind::Single:
    case ArgKind::Flag:
      break;
  }
  return Gathers::nothing;
}

}  // namespace

// Written from its end, without recursion or a list of the words, so that no nesting a
// definition may have overflows the stack and a short path costs no allocation.
void append_command_path(std::string& out, const Command& command, char separator) {
  // For "tool remote add" the length is 3 + 1, then 6 + 1, then 4, which is 15. Both loops must
  // count separators alike, or the second would not end exactly where the old content of out
  // stops.
  std::size_t length = 0;
  for (const Command* at = &command; at != nullptr; at = at->parent()) {
    length += at->word().size() + (at->parent() != nullptr ? 1 : 0);
  }
  std::size_t end = out.size() + length;
  out.resize(end);
  for (const Command* at = &command; at != nullptr; at = at->parent()) {
    // With out empty at first, "add" lands at 12, its separator at 11, "remote" at 5, the next
    // separator at 4 and "tool" at 0.
    end -= at->word().size();
    at->word().copy(out.data() + end, at->word().size());
    if (at->parent() != nullptr) {
      out[--end] = separator;
    }
  }
}

std::string command_path(const Command& command, char separator) {
  std::string path;
  append_command_path(path, command, separator);
  return path;
}

std::string_view shown_value_name(const Arg& arg) {
  return arg.value_name.empty() ? arg.id : arg.value_name;
}

std::span<const Arg> built_in_options(const Command& command) {
  // The span views a static array, so it stays valid after the call.
  return std::span<const Arg>(built_ins).first(command.version_text().empty() ? 1 : 2);
}

bool has_options(const Command& command) {
  const auto args = command.args();
  if (std::any_of(args.begin(), args.end(), [](const Arg& arg) { return !arg.is_positional(); })) {
    return true;
  }
  // From the commands above only global arguments count, while any non-positional of the command's
  // own does. The built-in options count in neither case.
  for (const Command* above = command.parent(); above != nullptr; above = above->parent()) {
    const auto inherited = above->args();
    if (std::any_of(inherited.begin(), inherited.end(),
                    [](const Arg& arg) { return arg.global; })) {
      return true;
    }
  }
  return false;
}

void each_positional_token(const Arg& arg, TokenSink emit) {
  emit(Mark::Plain, arg.required ? "<" : "[");
  emit(Mark::Placeholder, shown_value_name(arg));
  emit(Mark::Plain, arg.required ? ">" : "]");
  if (arg.kind == ArgKind::TrailingList || arg.kind == ArgKind::PositionalList) {
    emit(Mark::Plain, "...");
  }
}

void each_usage_token(const Command& command, TokenSink emit) {
  // Each part brings its own leading space, so the pieces can follow the path directly and an
  // absent part leaves no gap.
  if (has_options(command)) {
    emit(Mark::Plain, " [");
    emit(Mark::Placeholder, "OPTIONS");
    emit(Mark::Plain, "]");
  }
  for (const Arg& arg : command.args()) {
    if (arg.is_positional()) {
      emit(Mark::Plain, " ");
      each_positional_token(arg, emit);
    }
  }
  if (command.has_subcommands()) {
    const bool required = command.is_subcommand_required();
    emit(Mark::Plain, required ? " <" : " [");
    emit(Mark::Placeholder, "COMMAND");
    emit(Mark::Plain, required ? ">" : "]");
  }
}

void each_help_command_argument_token(TokenSink emit) {
  emit(Mark::Plain, "[");
  emit(Mark::Placeholder, "COMMAND");
  emit(Mark::Plain, "]...");
}

void each_help_command_usage_token(TokenSink emit) {
  // The space is marked as typed too, so that it and the word continue the command path in the
  // same markup.
  emit(Mark::Typed, " ");
  emit(Mark::Typed, builtin_words::help_command);
  emit(Mark::Plain, " ");
  each_help_command_argument_token(emit);
}

void each_name_token(const Arg& arg, bool both_spellings, TokenSink emit) {
  if (arg.is_positional()) {
    each_positional_token(arg, emit);
    return;
  }
  const bool has_long = !arg.long_name.empty();
  // A short name without a long one is emitted even when both_spellings is false, since the option
  // would otherwise have no name.
  if (arg.short_name != 0 && (both_spellings || !has_long)) {
    emit(Mark::Typed, "-");
    // This view points at the character inside arg, so a sink that keeps it depends on arg staying
    // alive.
    emit(Mark::Typed, std::string_view(&arg.short_name, 1));
    if (has_long) {
      emit(Mark::Plain, ", ");
    }
  }
  if (has_long) {
    emit(Mark::Typed, "--");
    emit(Mark::Typed, arg.long_name);
  }
  // Tested before takes_value, so an option with a bare value reads "--color[=WHEN]", not "--color
  // <WHEN>".
  if (arg.has_bare_value) {
    emit(Mark::Plain, "[=");
    emit(Mark::Placeholder, shown_value_name(arg));
    emit(Mark::Plain, "]");
  } else if (arg.takes_value()) {
    emit(Mark::Plain, " <");
    emit(Mark::Placeholder, shown_value_name(arg));
    emit(Mark::Plain, ">");
  } else if (arg.kind == ArgKind::Counted) {
    emit(Mark::Plain, "...");
  }
}

ArgumentFacts facts_of(const Command& command, const Arg& arg) {
  ArgumentFacts facts{
      .required = arg.required, .choices = arg.type->choices, .gathers = gathers_of(arg.kind)};
  if (!arg.environment.empty()) {
    facts.environment = arg.environment;
  }
  // The flag decides, not the text, so an empty default is still reported as a default.
  if (arg.has_default) {
    facts.default_value = arg.default_text;
  }
  if (arg.has_bare_value) {
    facts.bare_value = arg.bare_value;
  }
  // Only the arguments of this command are compared, so an inherited global option has to be
  // passed with the command that declares it.
  for (const Arg& other : command.args()) {
    if (excludes(command, arg, other)) {
      facts.excluded.push_back(&other);
    }
  }
  return facts;
}

}  // namespace vesk::cmdline
