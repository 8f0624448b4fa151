// What completion offers, checked against the public matcher over every prefix of every command
// line of the shared table: each word offered is acceptable there, each visible word acceptable
// there is offered, no hidden word or alias ever is, and a value offered is one that fits.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "command_line_variants.hpp"
#include "vesk/cli/grammar.hpp"
#include "vesk/cmdline/completion/completion.hpp"
#include "vesk/cmdline/reading/match.hpp"

namespace vesk::cmdline {
namespace {

using Line = std::vector<std::string_view>;

class CompletionProperty : public ::testing::Test {
 protected:
  CompletionProperty() : definition_(cli::program_word) {
    cli::declare_top_level(definition_.root());
    collect(definition_.root());
    for (const std::string_view built_in : {"help", "-h", "--help", "-V", "--version"}) {
      visible_.insert(std::string(built_in));
    }
    // A word hidden at one level may be visible at another: only those never visible are never
    // offered, and those hidden somewhere are left out of what must be offered.
    for (const std::string& word : hidden_) {
      if (!visible_.contains(word)) {
        never_visible_.insert(word);
      }
    }
  }

  // Every word a user might type at some level: the subcommand words, hidden ones and aliases
  // apart, `help` and every spelling of every option, the built-in ones included.
  void collect(const Command& command) {
    for (const Command* sub = command.first_subcommand(); sub != nullptr;
         sub = sub->next_sibling()) {
      (sub->is_hidden() ? hidden_ : visible_).insert(std::string(sub->word()));
      for (const WordLink* alias = sub->aliases(); alias != nullptr; alias = alias->next) {
        hidden_.insert(std::string(alias->word));
      }
      collect(*sub);
    }
    for (const Arg& arg : command.args()) {
      if (!arg.long_name.empty()) {
        visible_.insert("--" + std::string(arg.long_name));
      }
      if (arg.short_name != 0) {
        visible_.insert(std::string{'-', arg.short_name});
      }
    }
  }

  std::optional<Failure> failure_of(const Line& line) const {
    Arena arena;
    auto result = match(definition_.root(), std::span<const std::string_view>(line), arena);
    return result ? std::nullopt : std::optional(std::move(result).error());
  }

  // Whether the line, ending in `word`, matches or fails only for want of more words, or is
  // answered by `word` itself (the line without it is not answered the same).
  bool acceptable(Line line, std::string_view word, bool value_may_follow = true) const {
    const std::optional<Failure> before = failure_of(line);
    line.push_back(word);
    const std::optional<Failure> failure = failure_of(line);
    if (!failure) {
      return true;
    }
    switch (failure->kind()) {
      case ErrorKind::MissingRequiredArgument:
      case ErrorKind::MissingSubcommand:
      case ErrorKind::HelpOnMissingInput:
        return true;
      case ErrorKind::MissingValue:
        return value_may_follow && acceptable(line, "0", false);
      case ErrorKind::HelpRequested:
      case ErrorKind::VersionRequested:
        return !before || before->kind() != failure->kind() ||
               before->rendered() != failure->rendered();
      default:
        return false;
    }
  }

  void check(const Line& words, std::size_t index) const {
    const Line before(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(index));
    const std::string_view typed = index < words.size() ? words[index] : "";
    const std::string shown = command_lines::joined(before) + " [" + std::string(typed) + "]";
    const CompletionAnswer answer =
        complete(definition_.root(), std::span<const std::string_view>(words), index);
    std::set<std::string> offered;
    for (const CompletionWord& word : answer.words) {
      offered.insert(word.text);
      EXPECT_TRUE(word.text.starts_with(typed)) << shown << " offers " << word.text;
      EXPECT_TRUE(acceptable(before, word.text)) << shown << " offers " << word.text;
      EXPECT_FALSE(never_visible_.contains(word.text)) << shown << " offers " << word.text;
    }
    if (answer.value != ValueCompletion::None) {
      const std::string value = std::string(typed.substr(0, answer.value_offset)) + "0";
      EXPECT_TRUE(acceptable(before, value)) << shown << " offers a value";
    }
    // Where a value may follow, every word fits as one.
    if (answer.value != ValueCompletion::None) {
      return;
    }
    const bool option_typed = typed.starts_with('-');
    for (const std::string& word : visible_) {
      const bool is_option = word.starts_with('-');
      if (is_option == option_typed && !hidden_.contains(word) && word.starts_with(typed) &&
          acceptable(before, word)) {
        EXPECT_TRUE(offered.contains(word)) << shown << " does not offer " << word;
      }
    }
  }

  Definition definition_;
  std::set<std::string> visible_;
  std::set<std::string> hidden_;
  std::set<std::string> never_visible_;
};

TEST_F(CompletionProperty, OffersWhatTheMatcherAcceptsAtEveryPrefix) {
  for (const command_lines::Words& prefix : command_lines::every_prefix()) {
    Line words(prefix.begin(), prefix.end());
    check(words, words.size());  // a new word
    // The last word, typed up to each of its characters.
    const std::string last(words.back());
    for (std::size_t typed = 0; typed <= last.size() && words.size() > 1; ++typed) {
      words.back() = std::string_view(last).substr(0, typed);
      check(words, words.size() - 1);
    }
  }
}

TEST_F(CompletionProperty, OffersNothingBeforeTheProgramOrAfterARefusal) {
  const Line refused = {"vesk", "bogus"};
  EXPECT_TRUE(
      complete(definition_.root(), std::span<const std::string_view>(refused), 2).words.empty());
  // After an answer: the help of a command, or of `help` itself, which a word after it would not
  // change.
  for (const Line& answered : {Line{"vesk", "list", "--help"}, Line{"vesk", "help", "--help"},
                               Line{"vesk", "help", "live", "--help"}}) {
    EXPECT_TRUE(
        complete(definition_.root(), std::span<const std::string_view>(answered), answered.size())
            .words.empty())
        << answered.size();
  }
}

// `--name=` is completed as the option's value only where the option may be given: not where it
// was given already.
TEST(InlineValue, IsOfferedOnlyWhereTheOptionMayBeGiven) {
  Definition definition("p");
  Command& root = definition.root();
  root.arg("name").value_name("NAME").help("A name");
  root.arg("out").long_name("out").value_name("FILE").value_type(types::path).help("Where to");
  const auto value_of_last = [&root](const Line& line) {
    return complete(root, std::span<const std::string_view>(line), line.size() - 1).value;
  };
  EXPECT_EQ(value_of_last({"p", "--out="}), ValueCompletion::FileNames);
  EXPECT_EQ(value_of_last({"p", "--out=a", "--out="}), ValueCompletion::None);
}

}  // namespace
}  // namespace vesk::cmdline
