#include "vesk/cmdline/definition/declaration_check.hpp"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "help/describe.hpp"
#include "text/text.hpp"
#include "vesk/cmdline/definition/declaration_rules.hpp"

namespace vesk::cmdline {
namespace {

std::string quote(std::string_view word) {
  std::string out;
  out.reserve(word.size() + 2);
  out.append(1, '\'').append(word).append(1, '\'');
  return out;
}

std::string rule_text(const rules::Broken& broken) {
  using rules::Rule;
  const std::string name = quote(broken.name);
  const std::string other = quote(broken.other);
  switch (broken.rule) {
    case Rule::shared_id:
      return text::concat({"two arguments share the id ", name});
    case Rule::shared_long_name:
      return text::concat({"two options share the long name ", other});
    case Rule::shared_short_name:
      return text::concat({"two options share the short name ", other});
    case Rule::built_in_name:
      return text::concat({"the argument ", name, " takes a built-in option name"});
    case Rule::short_name_dash:
      return text::concat(
          {"the argument ", name, " takes the short name '-', which would hide '--'"});
    case Rule::long_name_malformed:
      return text::concat({"the argument ", name, " takes the long name ", other,
                           ", which begins with '-' or holds '='"});
    case Rule::flag_takes_value:
      return text::concat({"the argument ", name, " is declared both a flag and taking a value"});
    case Rule::flag_has_default:
      return text::concat({"the flag ", name, " has a default"});
    case Rule::default_refused:
      return text::concat({"the default ", other, " of ", name, " is refused by its own type"});
    case Rule::option_kind_positional:
      return text::concat({"the argument ", name,
                           " is repeated or counted, as only an option can be, but has no "
                           "option name"});
    case Rule::positional_kind_named:
      return text::concat({"the positional list ", name, " has an option name"});
    case Rule::bare_value_misplaced:
      return text::concat(
          {"the argument ", name, " has a bare value, which only an option of one value can have"});
    case Rule::bare_value_refused:
      return text::concat({"the bare value ", other, " of ", name, " is refused by its own type"});
    case Rule::environment_misplaced:
      return text::concat({"the argument ", name,
                           " names an environment variable, which a flag or a trailing list "
                           "cannot take its value from"});
    case Rule::environment_name_malformed:
      return text::concat({"the argument ", name, " names the environment variable ", other,
                           ", which holds '=' or a control character"});
    case Rule::global_positional:
      return text::concat(
          {"the positional ", name, " is marked global, which only an option can be"});
    case Rule::global_name_taken:
      return text::concat(
          {"the argument ", name, " takes the name ", other, " of a global option above it"});
    case Rule::version_hides_global:
      return text::concat(
          {"the version of the command takes a name of the global option ", name, " above it"});
    case Rule::conflict_names_no_argument:
      return text::concat({"the argument ", name, " conflicts with ", other,
                           ", which is no argument of the command"});
    case Rule::conflicts_with_itself:
      return text::concat({"the argument ", name, " conflicts with itself"});
    case Rule::required_after_optional:
      return text::concat({"the required positional ", name, " follows an optional one"});
    case Rule::positional_after_list:
      return text::concat({"the positional ", name, " follows a trailing list"});
    case Rule::positional_after_positional_list:
      return text::concat({"the positional ", name, " follows a positional list"});
    case Rule::absent_positional_not_last:
      return text::concat(
          {"the positional ", name,
           " may be left out but is not the last one, so a command line could not skip it"});
    case Rule::help_not_printable:
      return text::concat({"the help of ", name, " holds a control character or line break"});
    case Rule::member_names_no_argument:
      return text::concat(
          {"the group ", name, " names ", other, ", which is no argument of the command"});
    case Rule::member_listed_twice:
      return text::concat({"the group ", name, " lists ", other, " twice"});
    case Rule::required_group_empty:
      return text::concat({"the required group ", name, " has no member"});
    case Rule::word_is_help:
      return "the subcommand word 'help' is taken by the built-in help";
    case Rule::shared_word:
      return text::concat({"two subcommands share the word or alias ", name});
    case Rule::word_not_printable:
      return text::concat({"the word ", name, " holds a control character or line break"});
    case Rule::about_not_printable:
      return text::concat({"the about of ", name, " holds a control character or line break"});
    case Rule::footer_not_printable:
      return text::concat(
          {"the footer of ", name, " holds a control character other than a line break"});
  }
  return {};
}

// The first rule the command breaks against the global options of the commands above it.
std::optional<rules::Broken> check_against_globals(const Command& command) {
  const bool has_version = !command.version_text().empty();
  for (const Command* above = command.parent(); above != nullptr; above = above->parent()) {
    for (const Arg& global : above->args()) {
      if (!global.global) {
        continue;
      }
      if (auto broken = rules::check_against_global(command.args(), global, has_version)) {
        return broken;
      }
    }
  }
  return std::nullopt;
}

std::optional<DeclarationError> check_command(const Command& command) {
  std::optional<rules::Broken> broken = rules::check_texts(command.word(), command.about_text());
  if (!broken) {
    broken = rules::check_footer(command.word(), command.footer_text());
  }
  if (!broken) {
    broken =
        rules::check_command(command.args(), command.groups(), !command.version_text().empty());
  }
  if (!broken) {
    broken = check_against_globals(command);
  }
  if (!broken) {
    std::vector<std::string_view> words;
    for (const Command* sub = command.first_subcommand(); sub != nullptr;
         sub = sub->next_sibling()) {
      words.push_back(sub->word());
      for (const WordLink* alias = sub->aliases(); alias != nullptr; alias = alias->next) {
        words.push_back(alias->word);
      }
    }
    broken = rules::check_subcommand_words(words);
  }
  if (!broken) {
    return std::nullopt;
  }
  return DeclarationError{
      text::concat({"in '", command_path(command, ' '), "': ", rule_text(*broken)})};
}

}  // namespace

std::optional<DeclarationError> check_declarations(const Command& root) {
  // Depth first, in declaration order, without recursion: a definition nested too deep is
  // refused rather than overflowing the stack.
  std::vector<std::pair<const Command*, std::size_t>> pending{{&root, 1}};
  while (!pending.empty()) {
    const auto [command, depth] = pending.back();
    pending.pop_back();
    if (depth > max_command_depth) {
      return DeclarationError{
          text::concat({"in '", root.word(), "': subcommands are nested deeper than ",
                        std::to_string(max_command_depth), " levels"})};
    }
    if (auto error = check_command(*command)) {
      return error;
    }
    const std::size_t first = pending.size();
    for (const Command* sub = command->first_subcommand(); sub != nullptr;
         sub = sub->next_sibling()) {
      pending.emplace_back(sub, depth + 1);
    }
    std::reverse(pending.begin() + static_cast<std::ptrdiff_t>(first), pending.end());
  }
  return std::nullopt;
}

}  // namespace vesk::cmdline
