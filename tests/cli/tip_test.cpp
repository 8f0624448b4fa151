#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "command_line_variants.hpp"
#include "parse_test_support.hpp"
#include "vesk/cli/grammar.hpp"
#include "vesk/cmdline/definition/builtin_words.hpp"
#include "vesk/cmdline/definition/definition.hpp"

namespace vesk::cli {
namespace {

using Line = std::vector<std::string>;

ParseResult parse_line(const Line& line) {
  const std::vector<std::string_view> views(line.begin(), line.end());
  return parse_command_line(std::span<const std::string_view>(views));
}

std::string shown(const Line& line) {
  return support::shown(support::Words(line.begin(), line.end()));
}

// A line works when it parses or answers with help or the version.
bool works(const ParseResult& result) {
  return result || result.error().kind() == ErrorKind::HelpRequested ||
         result.error().kind() == ErrorKind::VersionRequested;
}

// --- what each word of a line is, read from the grammar itself

struct Role {
  enum class Kind { CommandWord, LongOption, ShortOption } kind;
  std::size_t index;
  // Words taken: an option and its value given as a word of its own take two.
  std::size_t count;
  // For a command word, the command it is a subcommand of; for an option, its command.
  const cmdline::Command* level;
  // For a command word, the words from the program to it, as failures name a command, and the
  // command it names.
  std::string path;
  const cmdline::Command* named = nullptr;
};

// The option of `command` that `word` gives, if any.
const cmdline::Arg* option_given(const cmdline::Command& command, std::string_view word) {
  const bool is_long = word.starts_with("--");
  const std::size_t equals = word.find('=');
  const std::string_view name =
      word.substr(2, equals == std::string_view::npos ? equals : equals - 2);
  for (const cmdline::Arg& arg : command.args()) {
    if (is_long ? !name.empty() && arg.long_name == name : arg.short_name == word[1]) {
      return &arg;
    }
  }
  return nullptr;
}

// How many words the option `word` of `command` takes: two when its value is a word of its own.
std::size_t words_taken(const cmdline::Command& command, const Line& line, std::size_t index) {
  const std::string_view word = line[index];
  const cmdline::Arg* arg = option_given(command, word);
  const bool value_apart =
      word.starts_with("--") ? word.find('=') == std::string_view::npos : word.size() == 2;
  return arg != nullptr && arg->takes_value() && value_apart && index + 1 < line.size() ? 2 : 1;
}

std::vector<Role> roles_of(const cmdline::Command& root, const Line& line) {
  std::vector<Role> roles;
  const cmdline::Command* at = &root;
  std::string path(root.word());
  bool options_ended = false;
  std::size_t positionals_given = 0;
  for (std::size_t i = 1; i < line.size(); ++i) {
    const std::string_view word = line[i];
    if (!options_ended && word == "--") {
      options_ended = true;
      continue;
    }
    if (!options_ended && word.size() > 1 && word[0] == '-') {
      const bool is_long = word[1] == '-';
      const std::size_t count = words_taken(*at, line, i);
      roles.push_back(
          {is_long ? Role::Kind::LongOption : Role::Kind::ShortOption, i, count, at, {}});
      i += count - 1;
      continue;
    }
    if (options_ended || !at->has_subcommands()) {
      // A trailing list takes every word from its first on, options or not.
      std::size_t positional = 0;
      for (const cmdline::Arg& arg : at->args()) {
        if (arg.is_positional() && positional++ == positionals_given) {
          if (arg.kind == cmdline::ArgKind::TrailingList) {
            return roles;
          }
        }
      }
      ++positionals_given;
      continue;
    }
    const cmdline::Command* sub = at->find_subcommand(word);
    if (sub == nullptr) {
      continue;  // the value of an option given before its subcommand, or a word refused
    }
    positionals_given = 0;
    path += ' ';
    path += sub->word();
    roles.push_back({Role::Kind::CommandWord, i, 1, at, path, sub});
    at = sub;
  }
  return roles;
}

// The names a typed word at `role` is measured against, hidden ones included.
std::vector<std::string_view> names_beside(const Role& role) {
  std::vector<std::string_view> names;
  if (role.kind == Role::Kind::CommandWord) {
    for (const cmdline::Command* sub = role.level->first_subcommand(); sub != nullptr;
         sub = sub->next_sibling()) {
      names.push_back(sub->word());
      for (const cmdline::WordLink* alias = sub->aliases(); alias != nullptr; alias = alias->next) {
        names.push_back(alias->word);
      }
    }
    names.push_back("help");
  } else {
    for (const cmdline::Arg& arg : role.level->args()) {
      if (!arg.long_name.empty()) {
        names.push_back(arg.long_name);
      }
    }
    names.push_back("help");
    if (!role.level->version_text().empty()) {
      names.push_back("version");
    }
  }
  return names;
}

bool is_visible_name(const Role& role, std::string_view word) {
  if (role.kind != Role::Kind::CommandWord) {
    return true;
  }
  const cmdline::Command* sub = role.level->find_subcommand(word);
  return sub != nullptr && sub->word() == word && !sub->is_hidden();
}

// --- a plain measure of closeness, to judge the tips by

std::u32string characters(std::string_view word) {
  std::u32string out;
  for (std::size_t at = 0; at < word.size();) {
    const auto lead = static_cast<unsigned char>(word[at]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? lead : lead & (0x7FU >> length);
    for (std::size_t i = 1; i < length && at + i < word.size(); ++i) {
      c = (c << 6) | (static_cast<unsigned char>(word[at + i]) & 0x3FU);
    }
    out += c;
    at += length;
  }
  return out;
}

// Edits (an adjacent swap being one) from `a` to `b`, and from `a` to the closest prefix of `b`.
std::pair<std::size_t, std::size_t> distances(const std::u32string& a, const std::u32string& b) {
  // Row i of the table holds the edits from the first i characters of `a` to each prefix of `b`.
  const std::size_t columns = b.size() + 1;
  std::vector<std::size_t> d((a.size() + 1) * columns);
  const auto at = [&](std::size_t i, std::size_t j) -> std::size_t& { return d[i * columns + j]; };
  for (std::size_t i = 0; i <= a.size(); ++i) {
    for (std::size_t j = 0; j <= b.size(); ++j) {
      if (i == 0 || j == 0) {
        at(i, j) = i + j;
        continue;
      }
      at(i, j) = std::min(
          {at(i - 1, j) + 1, at(i, j - 1) + 1, at(i - 1, j - 1) + (a[i - 1] == b[j - 1] ? 0 : 1)});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        at(i, j) = std::min(at(i, j), at(i - 2, j - 2) + 1);
      }
    }
  }
  const auto last_row = d.begin() + static_cast<std::ptrdiff_t>(a.size() * columns);
  return {at(a.size(), b.size()), *std::min_element(last_row, d.end())};
}

std::pair<std::size_t, std::size_t> distances(std::string_view a_word, std::string_view b_word) {
  return distances(characters(a_word), characters(b_word));
}

// Whether `typed`, one slip from `meant`, is plainly closer to it than to any other name: long
// enough to tell, and neither within two edits of another name nor one edit from the start of
// one.
bool plainly_closest(std::string_view typed, std::string_view meant,
                     const std::vector<std::string_view>& names) {
  if (characters(typed).size() < 3 || characters(meant).size() < 3) {
    return false;
  }
  return std::all_of(names.begin(), names.end(), [&](std::string_view name) {
    if (name == meant) {
      return true;
    }
    const auto [whole, to_prefix] = distances(typed, name);
    return whole >= 3 && to_prefix >= 2;
  });
}

// --- the rule a tip follows, to judge each tip exactly

// A word that a typed word is weighed against; a hidden one competes but is never named.
struct Candidate {
  std::string_view name;
  bool hidden;
  std::u32string characters = vesk::cli::characters(name);
};

// The words a mistyped subcommand of `command` is weighed against.
std::vector<Candidate> subcommand_candidates(const cmdline::Command& command) {
  std::vector<Candidate> candidates;
  for (const cmdline::Command* sub = command.first_subcommand(); sub != nullptr;
       sub = sub->next_sibling()) {
    candidates.push_back({sub->word(), sub->is_hidden()});
    for (const cmdline::WordLink* alias = sub->aliases(); alias != nullptr; alias = alias->next) {
      candidates.push_back({alias->word, true});
    }
  }
  candidates.push_back({cmdline::builtin_words::help_command, false});
  return candidates;
}

// The long names a mistyped option of `command` is weighed against.
std::vector<Candidate> option_candidates(const cmdline::Command& command) {
  std::vector<Candidate> candidates;
  for (const cmdline::Arg& arg : command.args()) {
    if (!arg.long_name.empty()) {
      candidates.push_back({arg.long_name, false});
    }
  }
  candidates.push_back({cmdline::builtin_words::help_long, false});
  if (!command.version_text().empty()) {
    candidates.push_back({cmdline::builtin_words::version_long, false});
  }
  return candidates;
}

// How close `typed` is to `name`, in half edits, or nothing when it is not close at all: two for
// each edit to the whole name, when it takes at most two and at most one for every three
// characters of the longer word; or one more than two for each edit to the start of the name,
// when that takes at most one and the typed word has at least three characters, three for each
// edit. Cutting a name short is the commonest slip, so a start is closer than a whole word as
// many edits away.
std::optional<std::size_t> closeness(const std::u32string& typed, const std::u32string& name) {
  if (typed.size() > name.size() + 2) {
    return std::nullopt;  // each character beyond the name's is an edit, to its start as well
  }
  const std::size_t longer = std::max(typed.size(), name.size());
  const auto [whole, to_prefix] = distances(typed, name);
  std::optional<std::size_t> score;
  if (whole <= 2 && whole * 3 <= longer) {
    score = 2 * whole;
  }
  if (typed.size() >= 3 && to_prefix <= 1 && to_prefix * 3 <= typed.size()) {
    score = std::min(score.value_or(SIZE_MAX), 2 * to_prefix + 1);
  }
  return score;
}

// The word a tip names for `typed`: the closest one, unless it is hidden or another is as close.
std::string_view named_by_the_rule(std::string_view typed,
                                   const std::vector<Candidate>& candidates) {
  const std::u32string typed_characters = characters(typed);
  std::optional<std::size_t> best;
  std::string_view named;
  bool tied = false;
  for (const Candidate& candidate : candidates) {
    if (candidate.name == typed) {
      continue;
    }
    const std::optional<std::size_t> score = closeness(typed_characters, candidate.characters);
    if (!score || (best && *score > *best)) {
      continue;
    }
    tied = best && *score == *best;
    if (!tied) {
      named = candidate.hidden ? std::string_view() : candidate.name;
    }
    best = score;
  }
  return tied ? std::string_view() : named;
}

// The tip if it names a similar word, or nothing: a tip of another kind names none.
std::string similar_tip(const std::string& tip) {
  return tip.starts_with("a similar ") ? tip : std::string();
}

// Calls `visit` with every command of the grammar, hidden ones included, and the words that
// lead to it.
template <class Visit>
void each_command(const cmdline::Command& command, Line& path, const Visit& visit) {
  visit(command, static_cast<const Line&>(path));
  for (const cmdline::Command* sub = command.first_subcommand(); sub != nullptr;
       sub = sub->next_sibling()) {
    path.emplace_back(sub->word());
    each_command(*sub, path, visit);
    path.pop_back();
  }
}

// Slips of one, two and three edits from `word`, leaving its first `kept` bytes alone. Three
// slips only replace letters: that goes past the two edits a tip reaches, in few enough words to
// parse each.
std::vector<std::string> slips_of(const std::string& word, std::size_t kept) {
  std::vector<std::string> slips = command_lines::single_edit_typos(word, kept);
  for (const auto& [count, leaving_out] : {std::pair<std::size_t, bool>(2, true), {3, false}}) {
    const std::vector<std::string> more =
        command_lines::multi_edit_typos(word, count, kept, leaving_out);
    slips.insert(slips.end(), more.begin(), more.end());
  }
  return slips;
}

// --- following a tip

std::string quoted_in(std::string_view text, std::string_view before) {
  const std::size_t start = text.find(before);
  if (start == std::string_view::npos) {
    return {};
  }
  const std::size_t from = start + before.size();
  return std::string(text.substr(from, text.find('\'', from) - from));
}

// The line a user types on following the tip of the failure of `line`, or nothing when the tip
// names no replacement.
std::optional<Line> follow_tip(const cmdline::Command& root, const Line& line,
                               const ParseFailure& failure) {
  const std::string& tip = failure.tip();
  // The word the failure is about, as it quotes it.
  const std::string refused = quoted_in(failure.message(), " '");
  const auto refused_at = [&]() -> std::size_t {
    for (std::size_t i = 1; i < line.size(); ++i) {
      const bool short_option = refused.size() == 2 && refused[0] == '-' && refused[1] != '-';
      if (line[i] == refused || line[i].starts_with(refused + "=") ||
          (short_option && line[i].starts_with(refused))) {
        return i;
      }
    }
    return 0;
  };
  Line followed = line;
  if (tip.starts_with("to pass '") && tip.find("as the value, use '") != std::string::npos) {
    const std::string joined = quoted_in(tip, "as the value, use '");
    for (std::size_t i = 1; i + 1 < line.size(); ++i) {
      if (line[i] + "=" + line[i + 1] == joined) {
        followed[i] = joined;
        followed.erase(followed.begin() + static_cast<std::ptrdiff_t>(i + 1));
        return followed;
      }
    }
  }
  const std::size_t at = refused_at();
  if (at == 0) {
    if (!tip.empty()) {
      ADD_FAILURE() << "a tip this test cannot follow: " << tip;
    }
    return std::nullopt;
  }
  if (tip.starts_with("a similar subcommand exists: '") ||
      tip.starts_with("a similar argument exists: '") ||
      tip.starts_with("long options take two dashes: '")) {
    const std::string replacement = quoted_in(tip, ": '");
    const std::size_t equals = line[at].find('=');
    followed[at] =
        replacement +
        (line[at].starts_with("-") && equals != std::string::npos ? line[at].substr(equals) : "");
    return followed;
  }
  if (tip.starts_with("to pass '") && tip.find("as a value, use '-- ") != std::string::npos) {
    followed.insert(followed.begin() + static_cast<std::ptrdiff_t>(at), "--");
    return followed;
  }
  if (tip.find("' is an option of '") != std::string::npos) {
    const std::string owner = quoted_in(tip, "is an option of '");
    // The option goes right after the word naming its command, later or earlier on the line.
    const auto moved_after = [&](std::size_t to, const cmdline::Command& command) {
      const std::size_t count = words_taken(command, line, at);
      const auto taken_begin = line.begin() + static_cast<std::ptrdiff_t>(at);
      const Line taken(taken_begin, taken_begin + static_cast<std::ptrdiff_t>(count));
      followed.erase(followed.begin() + static_cast<std::ptrdiff_t>(at),
                     followed.begin() + static_cast<std::ptrdiff_t>(at + count));
      const std::size_t insert_at = to > at ? to + 1 - count : to + 1;
      followed.insert(followed.begin() + static_cast<std::ptrdiff_t>(insert_at), taken.begin(),
                      taken.end());
      return followed;
    };
    if (owner == root.word()) {
      return moved_after(0, root);
    }
    for (const Role& role : roles_of(root, line)) {
      if (role.kind == Role::Kind::CommandWord && role.index != at && role.path == owner) {
        return moved_after(role.index, *role.named);
      }
    }
    ADD_FAILURE() << "the tip names a command not on the line: " << tip;
    return std::nullopt;
  }
  if (!tip.empty()) {
    ADD_FAILURE() << "a tip this test cannot follow: " << tip;
  }
  return std::nullopt;
}

class Tips : public ::testing::Test {
 protected:
  Tips() { declare_top_level(definition_.root()); }

  const cmdline::Command& root() const { return definition_.root(); }

  // A variant of `original` that fails: a tip naming a replacement must lead to a line that
  // works, or, when `original` itself fails, to its failure and no other. Returns the failure.
  std::optional<ParseFailure> expect_tip_leads_on(const Line& variant,
                                                  const ParseResult& original) const {
    ParseResult result = parse_line(variant);
    if (works(result)) {
      return std::nullopt;
    }
    const std::optional<Line> followed = follow_tip(root(), variant, result.error());
    if (followed) {
      const ParseResult after = parse_line(*followed);
      const bool same_failure = !works(original) && !works(after) &&
                                after.error().message() == original.error().message();
      EXPECT_TRUE(works(after) || same_failure)
          << shown(variant) << "\n  tip: " << result.error().tip()
          << "\n  followed: " << shown(*followed) << "\n"
          << (works(after) ? std::string() : after.error().rendered());
    }
    return result.error();
  }

 private:
  cmdline::Definition definition_{program_word};
};

// Over every prefix of the shared lines as well as the whole lines: a line being typed is where
// slips are met first.
TEST_F(Tips, EveryTipOnASlipLeadsToALineThatWorks) {
  for (const command_lines::Words& words : command_lines::every_prefix()) {
    const Line line(words.begin(), words.end());
    const ParseResult original = parse_line(line);
    for (const Role& role : roles_of(root(), line)) {
      if (role.kind == Role::Kind::ShortOption) {
        continue;
      }
      const std::string& word = line[role.index];
      const bool is_option = role.kind == Role::Kind::LongOption;
      const std::size_t equals = is_option ? word.find('=') : std::string::npos;
      const std::string name = word.substr(0, equals);
      const std::string rest = equals == std::string::npos ? "" : word.substr(equals);
      const std::string meant = is_option ? name.substr(2) : name;
      const bool meant_is_known = std::ranges::count(names_beside(role), meant) > 0;
      for (const std::string& typo : command_lines::single_edit_typos(name, is_option ? 2 : 0)) {
        Line variant = line;
        variant[role.index] = typo + rest;
        const std::optional<ParseFailure> failure = expect_tip_leads_on(variant, original);
        const std::string typed = is_option ? typo.substr(2) : typo;
        if (failure && meant_is_known && is_visible_name(role, meant) &&
            plainly_closest(typed, meant, names_beside(role))) {
          const std::string expected = std::string(is_option ? "a similar argument exists: '--"
                                                             : "a similar subcommand exists: '") +
                                       meant + "'";
          EXPECT_EQ(failure->tip(), expected) << shown(variant);
        }
      }
    }
  }
}

// Every word of every command, hidden ones and aliases included, with slips of one, two and
// three edits: the tip names exactly the word the rule finds, which need not be the word meant.
// Two edits are as far as a tip reaches; a third is too many however long the word.
TEST_F(Tips, NameTheWordTheRuleFindsAndNoOther) {
  Line path{std::string(program_word)};
  each_command(root(), path, [&](const cmdline::Command& command, const Line& to_command) {
    const auto is_word_of_command = [&](std::string_view typed) {
      const auto is_named = [typed](const Candidate& candidate) { return candidate.name == typed; };
      return typed.empty() || std::ranges::any_of(option_candidates(command), is_named) ||
             (command.has_subcommands() &&
              std::ranges::any_of(subcommand_candidates(command), is_named));
    };
    const auto check = [&](const std::vector<Candidate>& candidates, const std::string& dashes,
                           std::string_view tip_start) {
      for (const Candidate& meant : candidates) {
        for (const std::string& typo : slips_of(dashes + std::string(meant.name), dashes.size())) {
          const std::string_view typed = std::string_view(typo).substr(dashes.size());
          if (is_word_of_command(typed) || typed.starts_with('-')) {
            continue;  // read as the word it is or as an option, not as a slip
          }
          Line variant = to_command;
          variant.push_back(typo);
          const ParseResult result = parse_line(variant);
          if (works(result)) {
            ADD_FAILURE() << shown(variant) << " works";
            continue;
          }
          const std::string_view named = named_by_the_rule(typed, candidates);
          const std::string expected =
              named.empty() ? std::string()
                            : std::string(tip_start) + dashes + std::string(named) + "'";
          EXPECT_EQ(similar_tip(result.error().tip()), expected) << shown(variant);
        }
      }
    };
    if (command.has_subcommands()) {
      check(subcommand_candidates(command), "", "a similar subcommand exists: '");
    }
    check(option_candidates(command), "--", "a similar argument exists: '");
  });
}

// A short option the command lacks gets the one of the other case, only where the command has
// that one: declared, the built-in `-h`, or `-V` where the command has a version.
TEST_F(Tips, AShortOptionOfTheOtherCaseIsNamedOnlyWhereItExists) {
  Line path{std::string(program_word)};
  each_command(root(), path, [&](const cmdline::Command& command, const Line& to_command) {
    const auto exists = [&command](char letter) {
      return letter == cmdline::builtin_words::help_short ||
             (letter == cmdline::builtin_words::version_short && !command.version_text().empty()) ||
             std::ranges::any_of(command.args(), [letter](const cmdline::Arg& arg) {
               return arg.short_name == letter;
             });
    };
    for (char lower = 'a'; lower <= 'z'; ++lower) {
      const char upper = static_cast<char>(lower - 'a' + 'A');
      for (const auto& [letter, other] : {std::pair(lower, upper), std::pair(upper, lower)}) {
        if (exists(letter)) {
          continue;
        }
        Line variant = to_command;
        variant.push_back(std::string{'-', letter});
        const ParseResult result = parse_line(variant);
        ASSERT_FALSE(works(result)) << shown(variant);
        const std::string expected =
            exists(other) ? std::string("a similar argument exists: '-") + other + "'" : "";
        EXPECT_EQ(similar_tip(result.error().tip()), expected) << shown(variant);
      }
    }
  });
}

TEST_F(Tips, AnOptionBeforeItsSubcommandIsSentAfterIt) {
  for (const command_lines::Words& words : command_lines::every_words()) {
    const Line line(words.begin(), words.end());
    const ParseResult original = parse_line(line);
    if (!original) {
      continue;  // a line that fails, or answers, says so wherever its options stand
    }
    const std::vector<Role> roles = roles_of(root(), line);
    for (const Role& option : roles) {
      if (option.kind == Role::Kind::CommandWord) {
        continue;
      }
      // The option belongs to the command named last before it.
      std::string owner;
      for (const Role& command_word : roles) {
        if (command_word.kind == Role::Kind::CommandWord && command_word.index < option.index) {
          owner = command_word.path;
        }
      }
      const std::string& word = line[option.index];
      const std::string typed = option.kind == Role::Kind::LongOption
                                    ? word.substr(0, word.find('='))
                                    : word.substr(0, 2);
      for (const Role& command_word : roles) {
        if (command_word.kind != Role::Kind::CommandWord || command_word.index > option.index) {
          continue;
        }
        const std::vector<std::string> variant =
            command_lines::moved_before(words, option.index, option.count, command_word.index);
        const std::optional<ParseFailure> failure = expect_tip_leads_on(variant, original);
        ASSERT_TRUE(failure) << shown(variant);
        EXPECT_EQ(failure->tip(), "'" + typed + "' is an option of '" + owner + "'")
            << shown(variant);
      }
    }
  }
}

// Whether `letter` is a short option of `command`, the built-in ones included.
bool is_short_option(const cmdline::Command& command, char letter) {
  const bool declared =
      std::any_of(command.args().begin(), command.args().end(),
                  [letter](const cmdline::Arg& arg) { return arg.short_name == letter; });
  return declared || letter == 'h' || (letter == 'V' && !command.version_text().empty());
}

TEST_F(Tips, ALongOptionTypedWithOneDashIsGivenItsSecond) {
  for (const command_lines::Words& words : command_lines::every_words()) {
    const Line line(words.begin(), words.end());
    const ParseResult original = parse_line(line);
    if (!original) {
      continue;
    }
    for (const Role& role : roles_of(root(), line)) {
      const std::string& word = line[role.index];
      // A word whose first letter is a short option is read as short options (`-m essage`).
      if (role.kind != Role::Kind::LongOption || is_short_option(*role.level, word[2])) {
        continue;
      }
      Line variant = line;
      variant[role.index] = word.substr(1);
      SCOPED_TRACE(shown(variant));
      const ParseResult result = parse_line(variant);
      ASSERT_FALSE(result);
      const std::string option = word.substr(0, word.find('='));
      EXPECT_EQ(result.error().message(), "unexpected argument '" + option.substr(1) + "' found");
      EXPECT_EQ(result.error().tip(), "long options take two dashes: '" + option + "'");
      const std::optional<Line> followed = follow_tip(root(), variant, result.error());
      ASSERT_TRUE(followed);
      const ParseResult after = parse_line(*followed);
      ASSERT_TRUE(after) << after.error().rendered();
      EXPECT_EQ(after->command, original->command);
    }
  }
}

// A slip met early, the failure it gives, and the line its tip leads to, with what that line
// gives: the record meant, or an answer.
struct SlipCase {
  support::Words words;
  ErrorKind kind;
  std::string_view message;
  std::string_view tip;
  support::Words followed;
  std::variant<std::monostate, Commands, ErrorKind> meant;
};

TEST_F(Tips, SlipsAreToldAsTypedAndTipsLeadToWhatWasMeant) {
  const std::vector<SlipCase> cases = {
      {{"vesk", "list", "-all"},
       ErrorKind::UnknownArgument,
       "unexpected argument '-all' found",
       "long options take two dashes: '--all'",
       {"vesk", "list", "--all"},
       Commands{Commands::List{.all = true}}},
      {{"vesk", "send", "target", "-deferred"},
       ErrorKind::UnknownArgument,
       "unexpected argument '-deferred' found",
       "long options take two dashes: '--deferred'",
       {"vesk", "send", "target", "--deferred"},
       Commands{Commands::Send{.target = "target", .deferred = true}}},
      {{"vesk", "send", "-V"},
       ErrorKind::UnknownArgument,
       "unexpected argument '-V' found",
       "'-V' is an option of 'vesk'",
       {"vesk", "-V", "send"},
       ErrorKind::VersionRequested},
      {{"vesk", "live", "start", "x", "--version"},
       ErrorKind::UnknownArgument,
       "unexpected argument '--version' found",
       "'--version' is an option of 'vesk'",
       {"vesk", "--version", "live", "start", "x"},
       ErrorKind::VersionRequested},
      {{"vesk", "send", "target", "--reply-to", "--deferred"},
       ErrorKind::MissingValue,
       "a value is required for '--reply-to <REPLY_TO>' but none was supplied before the next "
       "option, '--deferred'",
       "",
       {},
       {}},
      {{"vesk", "poll", "me", "--timeout", "-5"},
       ErrorKind::MissingValue,
       "a value is required for '--timeout <TIMEOUT>', but '-5' cannot be one: a negative number "
       "is not accepted",
       "",
       {},
       {}},
      {{"vesk", "help", "send", "target"},
       ErrorKind::InvalidSubcommand,
       "unrecognized subcommand 'target': 'vesk send' has no subcommands",
       "",
       {},
       {}},
  };
  for (const SlipCase& c : cases) {
    SCOPED_TRACE(support::shown(c.words));
    const ParseResult result = support::parse(c.words);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().kind(), c.kind);
    EXPECT_EQ(result.error().message(), c.message);
    EXPECT_EQ(result.error().tip(), c.tip);
    const std::optional<Line> followed =
        follow_tip(root(), Line(c.words.begin(), c.words.end()), result.error());
    EXPECT_EQ(followed, c.followed.empty()
                            ? std::nullopt
                            : std::optional(Line(c.followed.begin(), c.followed.end())));
    if (const Commands* record = std::get_if<Commands>(&c.meant)) {
      const ParseResult after = support::parse(c.followed);
      ASSERT_TRUE(after) << after.error().rendered();
      EXPECT_EQ(after->command, *record);
    } else if (const ErrorKind* answer = std::get_if<ErrorKind>(&c.meant)) {
      const ParseResult after = support::parse(c.followed);
      ASSERT_FALSE(after);
      EXPECT_EQ(after.error().kind(), *answer);
    }
  }
}

// Each line, the part of the message that matters, the tip, and the line the tip leads to.
struct TipCase {
  support::Words words;
  std::string_view message_part;
  std::string_view tip;
  support::Words followed;
};

TEST_F(Tips, NameWhatWasMeant) {
  const std::vector<TipCase> cases = {
      {{"vesk", "poll", "me", "--timeout", "-5"}, "a negative number is not accepted", "", {}},
      {{"vesk", "live", "pulse-wait", "-5"}, "a negative number is not accepted", "", {}},
      // Each digit after the dash reads as a number below zero, and minus zero as no number.
      {{"vesk", "poll", "me", "--timeout", "-9"},
       "but '-9' cannot be one: a negative number is not accepted",
       "",
       {}},
      {{"vesk", "live", "pulse-wait", "-9"},
       "('-9' cannot be the value of '<SECONDS>': a negative number is not accepted)",
       "",
       {}},
      {{"vesk", "poll", "me", "--timeout", "-0"},
       "but '-0' cannot be one: expected an unsigned whole number",
       "",
       {}},
      {{"vesk", "send", "x", "--defer"},
       "'--defer'",
       "a similar argument exists: '--deferred'",
       {"vesk", "send", "x", "--deferred"}},
      {{"vesk", "send", "x", "--repl", "y"},
       "'--repl'",
       "a similar argument exists: '--reply-to'",
       {"vesk", "send", "x", "--reply-to", "y"}},
      {{"vesk", "--vers"},
       "'--vers'",
       "a similar argument exists: '--version'",
       {"vesk", "--version"}},
      {{"vesk", "s\xC3\xA8nd", "x"},
       "'s\xC3\xA8nd'",
       "a similar subcommand exists: 'send'",
       {"vesk", "send", "x"}},
      {{"vesk", "sxnd", "x"},
       "'sxnd'",
       "a similar subcommand exists: 'send'",
       {"vesk", "send", "x"}},
      {{"vesk", "sned", "x"},
       "'sned'",
       "a similar subcommand exists: 'send'",
       {"vesk", "send", "x"}},
      {{"vesk", "send", "x", "--reply-too", "y"},
       "'--reply-too'",
       "a similar argument exists: '--reply-to'",
       {"vesk", "send", "x", "--reply-to", "y"}},
      {{"vesk", "send", "x", "--deferr"},
       "'--deferr'",
       "a similar argument exists: '--deferred'",
       {"vesk", "send", "x", "--deferred"}},
      {{"vesk", "--deferred", "send", "x"},
       "'--deferred'",
       "'--deferred' is an option of 'vesk send'",
       {"vesk", "send", "--deferred", "x"}},
      {{"vesk", "live", "--period", "5", "start", "x"},
       "'--period'",
       "'--period' is an option of 'vesk live start'",
       {"vesk", "live", "start", "--period", "5", "x"}},
      {{"vesk", "-v"}, "'-v'", "a similar argument exists: '-V'", {"vesk", "-V"}},
      {{"vesk", "version"},
       "'version'",
       "a similar argument exists: '--version'",
       {"vesk", "--version"}},
      {{"vesk", "help", "help", "send"}, "unrecognized subcommand 'send'", "", {}},
      {{"vesk", "help", "live", "help", "help"}, "unrecognized subcommand 'help'", "", {}},
      {{"vesk", "poll", "me", "--timeout", "x5"}, "(digits, with at most one leading '+')", "", {}},
      // One visible word is not plainly closest: `hook-` starts five of them.
      {{"vesk", "hook-"}, "'hook-'", "", {}},
      // After `help` come the words to show help for, where no option goes.
      {{"vesk", "--deferred", "help", "send"}, "'--deferred'", "", {}},
  };
  for (const TipCase& c : cases) {
    SCOPED_TRACE(support::shown(c.words));
    const ParseResult result = support::parse(c.words);
    ASSERT_FALSE(works(result));
    EXPECT_NE(result.error().message().find(c.message_part), std::string::npos)
        << result.error().message();
    EXPECT_EQ(result.error().tip(), c.tip);
    if (!c.followed.empty()) {
      EXPECT_TRUE(works(support::parse(c.followed)));
    }
  }
  EXPECT_TRUE(support::parse({"vesk", "poll", "me", "--timeout", "+5"}));
}

}  // namespace
}  // namespace vesk::cli
