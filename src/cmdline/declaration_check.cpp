/*
 * Searches a command tree for declarations that contradict each other and returns the first
 * mistake found, or nullopt when there is none. For one command the arguments and groups are
 * checked first, then the words of its direct subcommands, and then the same is done for each
 * subcommand in turn. Nothing is remembered between commands, so names have to be unique only
 * within one command.
 */
#include "vesk/cmdline/declaration_check.hpp"

#include <string_view>
#include <vector>

#include "builtins.hpp"
#include "describe.hpp"

namespace vesk::cmdline {
namespace {

DeclarationError mistake(const Command& command, std::string rule) {
  return {"in '" + command_path(command, ' ') + "': " + std::move(rule)};
}

std::string quote(std::string_view word) {
  std::string out;
  out.reserve(word.size() + 2);
  out.append(1, '\'').append(word).append(1, '\'');
  return out;
}

// Words and aliases of sibling subcommands share one namespace, because either can select a
// subcommand.
std::optional<DeclarationError> check_subcommand_words(const Command& command) {
  std::vector<std::string_view> seen;
  for (const Command* sub = command.first_subcommand(); sub != nullptr; sub = sub->next_sibling()) {
    std::vector<std::string_view> words{sub->word()};
    for (const WordLink* alias = sub->aliases(); alias != nullptr; alias = alias->next) {
      words.push_back(alias->word);
    }
    for (const std::string_view word : words) {
      if (word == builtins::help_command) {
        return mistake(command, "the subcommand word 'help' is taken by the built-in help");
      }
      for (const std::string_view earlier : seen) {
        if (earlier == word) {
          return mistake(command, "two subcommands share the word or alias " + quote(word));
        }
      }
      // Stored before the next word of the same subcommand is looked at, so an alias that repeats
      // its own subcommand's word is refused too.
      seen.push_back(word);
    }
  }
  return std::nullopt;
}

std::optional<DeclarationError> check_arguments(const Command& command) {
  const bool has_version = !command.version_text().empty();
  bool optional_positional_seen = false;
  bool trailing_list_seen = false;
  const auto args = command.args();
  for (std::size_t i = 0; i < args.size(); ++i) {
    const Arg& arg = args[i];
    for (std::size_t j = 0; j < i; ++j) {
      const Arg& earlier = args[j];
      if (earlier.id == arg.id) {
        return mistake(command, "two arguments share the id " + quote(arg.id));
      }
      // An empty long name means the argument has none, so two positionals must not count as
      // sharing it; the zero short name below is skipped likewise.
      if (!arg.long_name.empty() && earlier.long_name == arg.long_name) {
        return mistake(command, "two options share the long name " + quote(arg.long_name));
      }
      if (arg.short_name != 0 && earlier.short_name == arg.short_name) {
        return mistake(command,
                       "two options share the short name " + quote(std::string{arg.short_name}));
      }
    }
    // The help names are reserved on every command, the version names only where a version text is
    // set.
    if (arg.long_name == builtins::help_long || arg.short_name == builtins::help_short ||
        (has_version &&
         (arg.long_name == builtins::version_long || arg.short_name == builtins::version_short))) {
      return mistake(command, "the argument " + quote(arg.id) + " takes a built-in option name");
    }
    if (arg.kind == ArgKind::Flag && arg.has_default) {
      return mistake(command, "the flag " + quote(arg.id) + " has a default");
    }
    // The lookup covers the whole command, so a conflict may name an argument declared later.
    for (const std::string_view other : arg.conflicts) {
      if (command.find_arg(other) == nullptr) {
        return mistake(command, "the argument " + quote(arg.id) + " conflicts with " +
                                    quote(other) + ", which is no argument of the command");
      }
    }
    // The remaining rules concern the order of positionals; options may stand anywhere, even after
    // a trailing list.
    if (!arg.is_positional()) {
      continue;
    }
    if (trailing_list_seen) {
      return mistake(command, "the positional " + quote(arg.id) + " follows a trailing list");
    }
    const bool optional = !arg.required && arg.kind != ArgKind::TrailingList;
    if (arg.required && optional_positional_seen) {
      return mistake(command,
                     "the required positional " + quote(arg.id) + " follows an optional one");
    }
    // A default makes a positional omissible even if it is marked required. With A defaulted and B
    // required after it, A sets this and B is then refused above.
    optional_positional_seen = optional_positional_seen || optional || arg.has_default;
    // Plain assignment cannot lose an earlier true, since a positional after a trailing list has
    // already returned.
    trailing_list_seen = arg.kind == ArgKind::TrailingList;
  }
  for (const Group& group : command.groups()) {
    for (const std::string_view member : group.members) {
      if (command.find_arg(member) == nullptr) {
        return mistake(command, "the group " + quote(group.name) + " names " + quote(member) +
                                    ", which is no argument of the command");
      }
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<DeclarationError> check_declarations(const Command& root) {
  if (auto error = check_arguments(root)) {
    return error;
  }
  if (auto error = check_subcommand_words(root)) {
    return error;
  }
  for (const Command* sub = root.first_subcommand(); sub != nullptr; sub = sub->next_sibling()) {
    if (auto error = check_declarations(*sub)) {
      return error;
    }
  }
  return std::nullopt;
}

}  // namespace vesk::cmdline
