// A type of value that chooses among fixed words: help and the manual page list the words,
// completion offers them, and a word close to one of them is refused with a tip naming it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "small_grammar.hpp"
#include "vesk/cmdline/completion/completion.hpp"
#include "vesk/cmdline/help/help.hpp"
#include "vesk/cmdline/manpages/manpage.hpp"

namespace {

using namespace small_grammar;

constexpr cmdline::Choice sort_words[] = {
    {"priority", "Most urgent first"}, {"progress", "Least done first"}, {"name"}};

std::optional<cmdline::Rejection> check_sort(std::string_view word, std::uint64_t&) {
  for (const cmdline::Choice& choice : sort_words) {
    if (choice.word == word) {
      return std::nullopt;
    }
  }
  return cmdline::Rejection{.reason = "expected 'priority', 'progress' or 'name'"};
}

constexpr cmdline::ValueType sort_type{.name = "sort", .check = &check_sort, .choices = sort_words};

// notes [--sort SORT] [--jobs N] [ORDER]: a choice as an option, with an environment variable
// and a default, and as a positional.
void declare(cmdline::Command& root) {
  root.arg("sort")
      .long_name("sort")
      .value_name("SORT")
      .value_type(sort_type)
      .environment("NOTES_SORT")
      .default_value("name")
      .help("How to order the notes");
  root.arg("jobs").long_name("jobs").value_name("N").value_type(cmdline::types::unsigned32);
  root.arg("order").value_name("ORDER").value_type(sort_type);
}

// A type may list a word that its check no longer takes: the word nearest to it would be itself.
std::optional<cmdline::Rejection> refuse_name(std::string_view word, std::uint64_t& value) {
  return word == "name" ? cmdline::Rejection{.reason = "no longer taken"} : check_sort(word, value);
}

constexpr cmdline::ValueType retiring_sort_type{
    .name = "sort", .check = &refuse_name, .choices = sort_words};

void declare_retiring(cmdline::Command& root) {
  root.arg("sort").long_name("sort").value_type(retiring_sort_type);
}

TEST(Choices, ARefusedWordIsPointedToTheOneNearestWord) {
  struct Case {
    Words args;
    std::string tip;
  };
  const Case cases[] = {
      {{"--sort", "prio"}, "a similar value exists: 'priority'"},
      {{"--sort=nme"}, "a similar value exists: 'name'"},
      {{"progres"}, "a similar value exists: 'progress'"},
      // One edit from the start of both: naming one would be a guess.
      {{"--sort", "prq"}, ""},
      {{"--sort", "colour"}, ""},
      // A type without choices has no words to point to.
      {{"--jobs", "nme"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(shown(c.args));
    const Matched matched(declare, c.args);
    ASSERT_EQ(matched.outcome(), "value validation");
    EXPECT_EQ(matched.failure().tip(), c.tip);
  }
  // The word just refused is never the tip.
  const Matched retired(declare_retiring, {"--sort", "name"});
  ASSERT_EQ(retired.outcome(), "value validation");
  EXPECT_EQ(retired.failure().tip(), "");
}

TEST(Choices, HelpAndTheManualPageListTheWords) {
  cmdline::Definition definition("notes");
  declare(definition.root());
  const std::string help = cmdline::render_help(definition.root());
  EXPECT_NE(help.find("How to order the notes [possible values: priority, progress, name] [env: "
                      "NOTES_SORT] [default: name]\n"),
            std::string::npos)
      << help;
  EXPECT_NE(help.find("[ORDER]            [possible values: priority, progress, name]\n"),
            std::string::npos)
      << help;
  const std::string page = cmdline::render_manual_page(definition.root(), {});
  EXPECT_NE(page.find("How to order the notes\n.br\nPossible values: \\fBpriority\\fR, "
                      "\\fBprogress\\fR, \\fBname\\fR."),
            std::string::npos)
      << page;
}

TEST(Choices, CompletionOffersTheWordsThatBeginAsTyped) {
  struct Case {
    std::vector<std::string> line;
    std::vector<std::string> offered;
  };
  const Case cases[] = {
      {{"notes", "--sort", ""}, {"priority", "progress", "name"}},
      {{"notes", "--sort", "pr"}, {"priority", "progress"}},
      {{"notes", "--sort=pri"}, {"--sort=priority"}},
      {{"notes", "n"}, {"name"}},
  };
  cmdline::Definition definition("notes");
  declare(definition.root());
  // A trailing list of choices, whose later words are offered as its first is.
  cmdline::Definition listing("notes");
  listing.root().arg("orders").value_name("ORDER").value_type(sort_type).kind(
      cmdline::ArgKind::TrailingList);
  const auto offered_for = [](const cmdline::Definition& grammar,
                              const std::vector<std::string>& line) {
    const cmdline::CompletionAnswer answer =
        cmdline::complete(grammar.root(), std::span<const std::string>(line), line.size() - 1);
    // The words are all there is: no free text is offered beside them.
    EXPECT_EQ(answer.value, cmdline::ValueCompletion::None);
    std::vector<std::string> offered;
    for (const cmdline::CompletionWord& word : answer.words) {
      offered.push_back(word.text);
    }
    return offered;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line.back());
    EXPECT_EQ(offered_for(definition, c.line), c.offered);
  }
  EXPECT_EQ(offered_for(listing, {"notes", "name", "pr"}),
            (std::vector<std::string>{"priority", "progress"}));
}

}  // namespace
