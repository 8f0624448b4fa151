/*
 * Walks a tree of commands from its root and returns the first broken rule as one error that names
 * the command's path, the rule and the names concerned. check_declarations chooses the order of
 * visits, check_command runs the groups of rules over one command, and rule_text words the
 * outcome. Checking stops at the first broken rule, so a definition with several mistakes shows
 * them one at a time.
 */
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

// The rule's wording and the names it concerns: "a flag has a default: 'quiet'".
std::string rule_text(const rules::Broken& broken) {
  const rules::RuleWording wording = rules::wording_of(broken.rule);
  std::string out(wording.text);
  const std::string_view names[] = {broken.name, broken.other};
  // wording.names must be at most 2, the size of the array above. With 2 and the names a and b, ":
  // 'a', 'b'" follows the text.
  for (std::size_t i = 0; i < wording.names; ++i) {
    text::append(out, i == 0 ? ": '" : ", '");
    text::append(out, names[i]);
    text::append(out, '\'');
  }
  return out;
}

// The first rule the command breaks against the global options of the commands above it.
std::optional<rules::Broken> check_against_globals(const Command& command) {
  const bool has_version = !command.version_text().empty();
  // Starts at the parent, so the command's own global options are not compared with themselves
  // here; the nearest ancestor is checked first.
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
    // A subcommand's word and its aliases go into one list, because find_subcommand matches both
    // alike.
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
    // Copied, not referenced, since pop_back destroys the element.
    const auto [command, depth] = pending.back();
    pending.pop_back();
    // The root counts as level 1.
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
    // The stack is taken from its end. Children a, b, c become c, b, a, so a and everything below
    // it are checked before b.
    std::reverse(pending.begin() + static_cast<std::ptrdiff_t>(first), pending.end());
  }
  return std::nullopt;
}

}  // namespace vesk::cmdline
