/*
 * Turns commands and arguments into the paths, names and usage lines shown to people, and answers
 * which options a command has and which arguments exclude each other. Usage and names are built as
 * marked tokens, so a writer can style typed words, placeholders and punctuation differently;
 * plain_text joins them when no markup is wanted. Paths are found by following parent links.
 */
#include "cmdline/describe.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

#include "cmdline/builtins.hpp"

namespace vesk::cmdline {
namespace {

bool names(std::span<const std::string_view> ids, std::string_view id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The order matters: built_in_options returns a prefix of this array, so help must stay first and
// version second.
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

void append_positional_tokens(Tokens& tokens, const Arg& arg) {
  tokens.push_back({Mark::Plain, arg.required ? "<" : "["});
  tokens.push_back({Mark::Placeholder, std::string(shown_value_name(arg))});
  tokens.push_back({Mark::Plain, arg.required ? ">" : "]"});
  if (arg.kind == ArgKind::TrailingList) {
    tokens.push_back({Mark::Plain, "..."});
  }
}

}  // namespace

// Without recursion, so that no nesting a definition may have overflows the stack.
void append_command_path(std::string& out, const Command& command, char separator) {
  // Collected from the command upwards and then written backwards: c, b, a becomes "a b c" with a
  // space as separator.
  std::vector<std::string_view> words;
  for (const Command* at = &command; at != nullptr; at = at->parent()) {
    words.push_back(at->word());
  }
  for (auto word = words.rbegin(); word != words.rend(); ++word) {
    out += *word;
    if (word + 1 != words.rend()) {
      out += separator;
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

std::string plain_text(const Tokens& tokens) {
  std::string out;
  for (const Token& token : tokens) {
    out += token.text;
  }
  return out;
}

// Positionals appear one by one in declaration order, while options are summed up in one
// placeholder. That placeholder depends on the command's own options alone, so the built-in ones
// do not bring it about.
Tokens usage_tokens(const Command& command) {
  Tokens tokens{{Mark::Typed, command_path(command, ' ')}};
  if (has_options(command)) {
    tokens.push_back({Mark::Plain, " ["});
    tokens.push_back({Mark::Placeholder, "OPTIONS"});
    tokens.push_back({Mark::Plain, "]"});
  }
  for (const Arg& arg : command.args()) {
    if (arg.is_positional()) {
      tokens.push_back({Mark::Plain, " "});
      append_positional_tokens(tokens, arg);
    }
  }
  if (command.has_subcommands()) {
    const bool required = command.is_subcommand_required();
    tokens.push_back({Mark::Plain, required ? " <" : " ["});
    tokens.push_back({Mark::Placeholder, "COMMAND"});
    tokens.push_back({Mark::Plain, required ? ">" : "]"});
  }
  return tokens;
}

Tokens help_command_usage_tokens(const Command& owner) {
  std::string path = command_path(owner, ' ');
  path += ' ';
  path += builtins::help_command;
  return {{Mark::Typed, std::move(path)},
          {Mark::Plain, " ["},
          {Mark::Placeholder, "COMMAND"},
          {Mark::Plain, "]..."}};
}

Tokens argument_name_tokens(const Arg& arg, bool both_spellings) {
  Tokens tokens;
  if (arg.is_positional()) {
    append_positional_tokens(tokens, arg);
    return tokens;
  }
  const bool has_long = !arg.long_name.empty();
  // A short spelling is kept when there is no long one, even if both_spellings is false; otherwise
  // the option would be left without a name.
  if (arg.short_name != 0 && (both_spellings || !has_long)) {
    // Braces make a string of these two characters. Parentheses would read '-' as a repeat count.
    tokens.push_back({Mark::Typed, std::string{'-', arg.short_name}});
    if (has_long) {
      tokens.push_back({Mark::Plain, ", "});
    }
  }
  if (has_long) {
    tokens.push_back({Mark::Typed, "--" + std::string(arg.long_name)});
  }
  if (arg.takes_value()) {
    tokens.push_back({Mark::Plain, " <"});
    tokens.push_back({Mark::Placeholder, std::string(shown_value_name(arg))});
    tokens.push_back({Mark::Plain, ">"});
  }
  return tokens;
}

std::span<const Arg> built_in_options(const Command& command) {
  // The span views the static array, so it remains valid after the command is gone.
  return std::span<const Arg>(built_ins).first(command.version_text().empty() ? 1 : 2);
}

bool has_options(const Command& command) {
  const auto args = command.args();
  return std::any_of(args.begin(), args.end(), [](const Arg& arg) { return !arg.is_positional(); });
}

bool excludes(const Command& command, const Arg& arg, const Arg& other) {
  // Compared by address, so both must refer to the command's own arguments and not to copies.
  // Without this test a member of an exclusive group would exclude itself.
  if (&arg == &other) {
    return false;
  }
  if (names(arg.conflicts, other.id) || names(other.conflicts, arg.id)) {
    return true;
  }
  const auto groups = command.groups();
  // Both ids must be in the same exclusive group; membership of two different ones does not count.
  return std::any_of(groups.begin(), groups.end(), [&](const Group& group) {
    return group.exclusive && names(group.members, arg.id) && names(group.members, other.id);
  });
}

}  // namespace vesk::cmdline
