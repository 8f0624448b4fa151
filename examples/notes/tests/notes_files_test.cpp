// The completion scripts and manual pages that the build made for notes, as recorded (rewritten
// with UPDATE_GOLDEN=1), a page for each visible command and none for the alias, each through
// mandoc's lint.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "golden.hpp"
#include "page_checks.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path golden_dir = NOTES_GOLDEN_DIR;
const fs::path pages_dir = NOTES_PAGES_DIR;

// The words of a page's source: runs of letters and digits, the fonts' escapes (`\fBrm\fR`)
// taken for spaces.
std::multiset<std::string> words_of(std::string_view text) {
  std::multiset<std::string> words;
  std::string word;
  const auto end_word = [&] {
    if (!word.empty()) {
      words.insert(word);
      word.clear();
    }
  };
  for (std::size_t at = 0; at < text.size(); ++at) {
    const std::string_view rest = text.substr(at);
    if (rest.starts_with("\\fB") || rest.starts_with("\\fI") || rest.starts_with("\\fR")) {
      end_word();
      at += 2;
      continue;
    }
    const char c = text[at];
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
      word += c;
    } else {
      end_word();
    }
  }
  end_word();
  return words;
}

TEST(NotesFiles, ScriptsAreAsRecorded) {
  for (const char* script : {"notes", "_notes", "notes.fish", "notes.ps1"}) {
    SCOPED_TRACE(script);
    vesk::test::expect_matches_golden(
        golden_dir / "completions" / script,
        vesk::test::read_golden(fs::path(NOTES_SCRIPTS_DIR) / script));
  }
}

TEST(NotesFiles, EachVisibleCommandHasAPageAsRecordedThatPassesLint) {
  std::vector<std::string> pages;
  for (const auto& entry : fs::directory_iterator(pages_dir)) {
    pages.push_back(entry.path().filename().string());
  }
  std::sort(pages.begin(), pages.end());
  // remove's alias rm has none, and no page names it.
  const std::vector<std::string> expected = {
      "notes-add.1",  "notes-config-get.1", "notes-config-set.1", "notes-config.1",
      "notes-exec.1", "notes-list.1",       "notes-remove.1",     "notes.1"};
  EXPECT_EQ(pages, expected);
  for (const std::string& page : pages) {
    SCOPED_TRACE(page);
    vesk::test::expect_matches_golden(golden_dir / "man" / page,
                                      vesk::test::read_file(pages_dir / page));
    man_test::expect_lint_clean(pages_dir / page);
    EXPECT_EQ(words_of(vesk::test::read_file(pages_dir / page)).count("rm"), 0U);
  }
}

}  // namespace
