#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "golden.hpp"
#include "page_checks.hpp"
#include "vesk/cli/grammar.hpp"
#include "vesk/cmdline/manpages/manpage.hpp"

namespace {

namespace cmdline = vesk::cmdline;
using Path = std::vector<std::string>;

const std::filesystem::path pages_dir = VESK_MANPAGE_DIR;
const std::filesystem::path golden_dir = VESK_MAN_GOLDEN_DIR;

std::string joined(const Path& path, char separator) {
  std::string text;
  for (const std::string& word : path) {
    text += text.empty() ? "" : std::string(1, separator);
    text += word;
  }
  return text;
}

// What the definition the parser uses says the pages must show and must not name.
struct Grammar {
  std::vector<Path> visible;  // commands that must have a page
  std::vector<Path> hidden;   // hidden commands, everything below them and every alias
  // The about and help texts of visible commands: fixed texts that may name a hidden word, as
  // "(alias: ask)" does.
  std::vector<std::string> fixed_texts;
  // The about text of each visible command, by the name of its page.
  std::vector<std::pair<std::string, std::string>> abouts;
};

void walk(const cmdline::Command& command, Path path, bool visible, Grammar& grammar) {
  path.emplace_back(command.word());
  visible = visible && !command.is_hidden();
  (visible ? grammar.visible : grammar.hidden).push_back(path);
  if (visible) {
    grammar.abouts.emplace_back(joined(path, '-'), command.about_text());
    grammar.fixed_texts.emplace_back(command.about_text());
    for (const cmdline::Arg& arg : command.args()) {
      grammar.fixed_texts.emplace_back(arg.help);
    }
  }
  for (const cmdline::WordLink* alias = command.aliases(); alias != nullptr; alias = alias->next) {
    Path alias_path = path;
    alias_path.back() = alias->word;
    grammar.hidden.push_back(alias_path);
  }
  for (const cmdline::Command* sub = command.first_subcommand(); sub != nullptr;
       sub = sub->next_sibling()) {
    walk(*sub, path, visible, grammar);
  }
}

Grammar vesk_grammar() {
  cmdline::Definition definition("vesk");
  vesk::cli::declare_top_level(definition.root());
  Grammar grammar;
  walk(definition.root(), {}, true, grammar);
  return grammar;
}

std::vector<std::string> page_names() {
  std::vector<std::string> names;
  for (const Path& path : vesk_grammar().visible) {
    names.push_back(joined(path, '-'));
  }
  return names;
}

std::vector<std::string> files_in(const std::filesystem::path& directory) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    if (entry.path().extension() == ".1") {
      names.push_back(entry.path().stem().string());
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Built anew rather than by std::string::replace, which g++ 12 warns of wrongly (-Wrestrict) in an
// optimised build with the standard library's checks on.
void replace_all(std::string& text, std::string_view from, std::string_view to) {
  std::string replaced;
  std::string_view rest = text;
  for (std::size_t at = rest.find(from); at != std::string_view::npos; at = rest.find(from)) {
    replaced += rest.substr(0, at);
    replaced += to;
    rest.remove_prefix(at + from.size());
  }
  replaced += rest;
  text = std::move(replaced);
}

// Roff source with its lines joined again and the guards of leading dots dropped, so that a
// fixed text can be found however the page broke its lines.
std::string joined_lines(std::string text) {
  replace_all(text, "\\&", "");
  std::string out;
  for (const char c : text) {
    const bool space = c == ' ' || c == '\n';
    if (!(space && !out.empty() && out.back() == ' ')) {
      out += space ? ' ' : c;
    }
  }
  return out;
}

// The words of a page: runs of letters, digits, '_' and '-', option dashes and fonts undone.
std::vector<std::string> words_of(std::string text) {
  replace_all(text, "\\-", "-");
  for (const std::string_view font : {"\\fB", "\\fI", "\\fR"}) {
    replace_all(text, font, " ");
  }
  std::vector<std::string> words(1);
  for (const char c : text) {
    const bool in_word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                         (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (in_word) {
      words.back() += c;
    } else if (!words.back().empty()) {
      words.emplace_back();
    }
  }
  return words;
}

// Where the page of `page_path` names a hidden command or alias outside the fixed texts of
// visible commands: as a word of its own (unless a command of the same word is on the page's
// own path, as `signoff` of `vesk live signoff` is), as a page name, or as a command line.
std::vector<std::string> hidden_names_on(const std::string& page, const Path& page_path,
                                         const Grammar& grammar) {
  std::string text = joined_lines(page);
  std::vector<std::string> fixed;
  for (const std::string& fixed_text : grammar.fixed_texts) {
    if (!fixed_text.empty()) {
      fixed.push_back(joined_lines(cmdline::roff_escape(fixed_text)));
    }
  }
  std::sort(fixed.begin(), fixed.end(),
            [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  for (const std::string& escaped : fixed) {
    replace_all(text, escaped, "\n");
  }
  const std::vector<std::string> words = words_of(text);

  std::vector<std::string> found;
  for (const Path& hidden : grammar.hidden) {
    const bool on_own_path =
        std::find(page_path.begin(), page_path.end(), hidden.back()) != page_path.end();
    for (std::size_t i = 0; i < words.size(); ++i) {
      if ((words[i] == hidden.back() && !on_own_path) || words[i] == joined(hidden, '-') ||
          std::equal(hidden.begin(), hidden.end(), words.begin() + static_cast<std::ptrdiff_t>(i),
                     words.begin() +
                         static_cast<std::ptrdiff_t>(std::min(words.size(), i + hidden.size())))) {
        found.push_back(joined(hidden, ' ') + " (as '" + words[i] + "')");
      }
    }
  }
  return found;
}

TEST(ManualPages, EachVisibleCommandHasOneAndNoHiddenCommandHasAny) {
  std::vector<std::string> expected = page_names();
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(files_in(pages_dir), expected);
  for (const Path& hidden : vesk_grammar().hidden) {
    EXPECT_FALSE(std::filesystem::exists(pages_dir / (joined(hidden, '-') + ".1")))
        << joined(hidden, ' ');
  }
}

TEST(ManualPages, EveryGoldenFileIsAPage) {
  const std::vector<std::string> pages = page_names();
  for (const std::string& golden : files_in(golden_dir)) {
    if (std::find(pages.begin(), pages.end(), golden) != pages.end()) {
      continue;
    }
    if (vesk::test::updating_golden()) {
      std::filesystem::remove(golden_dir / (golden + ".1"));
    } else {
      ADD_FAILURE() << golden << ".1 is no page any more; run with UPDATE_GOLDEN=1 to remove it";
    }
  }
}

// The check below would see a hidden command or alias if a page listed it, referred to its page
// or showed it in a command line.
TEST(ManualPages, HiddenNamesAreFoundWhereAPageWouldShowThem) {
  const Grammar grammar = vesk_grammar();
  ASSERT_FALSE(grammar.hidden.empty());
  for (const Path& hidden : grammar.hidden) {
    Path parent = hidden;
    parent.pop_back();
    const std::string mentions[] = {
        ".SH COMMANDS\n.TP\n\\fB" + cmdline::roff_escape(hidden.back()) + "\\fR\n",
        ".SH SEE ALSO\n\\fB" + cmdline::roff_escape(joined(hidden, '-')) + "\\fR(1)\n",
        ".SH SYNOPSIS\n\\fB" + cmdline::roff_escape(joined(hidden, ' ')) + "\\fR\n",
    };
    for (const std::string& roff : mentions) {
      EXPECT_FALSE(hidden_names_on(roff, parent, grammar).empty()) << roff;
    }
  }
}

std::string test_label(const ::testing::TestParamInfo<std::string>& info) {
  std::string label = info.param;
  std::replace(label.begin(), label.end(), '-', '_');
  return label;
}

class Page : public ::testing::TestWithParam<std::string> {
 protected:
  std::filesystem::path page_path() const { return pages_dir / (GetParam() + ".1"); }
};

TEST_P(Page, IsAsRecorded) {
  vesk::test::expect_matches_golden(golden_dir / (GetParam() + ".1"),
                                    vesk::test::read_file(page_path()));
}

TEST_P(Page, PassesLint) {
  man_test::expect_lint_clean(page_path());
}

TEST_P(Page, RendersWithMan) {
  std::string title = GetParam();
  std::transform(title.begin(), title.end(), title.begin(), [](char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  });
  EXPECT_NE(man_test::expect_rendered(page_path()).find(title + "(1)"), std::string::npos);
}

// whatis and apropos read what the page shows: its name and the whole about text, as the
// grammar has it.
TEST_P(Page, IsIndexedByItsNameAndWholeAboutText) {
  const Grammar grammar = vesk_grammar();
  const auto about = std::find_if(grammar.abouts.begin(), grammar.abouts.end(),
                                  [&](const auto& entry) { return entry.first == GetParam(); });
  ASSERT_NE(about, grammar.abouts.end());
  const man_test::ToolRun lexgrog = man_test::run("lexgrog '" + page_path().string() + "'");
  ASSERT_EQ(lexgrog.status, 0) << "lexgrog (Debian package man-db): " << lexgrog.errors;
  // Appended piece by piece: g++ 12 at -O3 mistakes a chain of + for an overlapping copy.
  std::string expected = page_path().string();
  expected += ": \"";
  expected += GetParam();
  expected += " - ";
  expected += about->second;
  expected += "\"\n";
  EXPECT_EQ(lexgrog.output, expected);
}

TEST_P(Page, NamesNoHiddenCommandOrAlias) {
  const Grammar grammar = vesk_grammar();
  Path path;
  for (const Path& visible : grammar.visible) {
    if (joined(visible, '-') == GetParam()) {
      path = visible;
    }
  }
  EXPECT_EQ(hidden_names_on(vesk::test::read_file(page_path()), path, grammar),
            std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Vesk, Page, ::testing::ValuesIn(page_names()), test_label);

}  // namespace
