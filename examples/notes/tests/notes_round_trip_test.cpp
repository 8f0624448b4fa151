// The round trip of vesk's grammar, over the grammar of notes: the record a line parses to,
// given back as words, parses to the same record. The first parse reads NOTES_COLOR, the second
// none, so that a value from the environment must come back as if typed.
#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "notes.hpp"
#include "round_trip.hpp"
#include "vesk/records/command_line.hpp"

namespace {

namespace cmdline = vesk::cmdline;
namespace records = vesk::records;
using Words = std::vector<std::string_view>;

// Lines of every kind of argument of notes, with the words a naive command line would lose: a
// title, tag or path that begins with `-`, empty texts, `--`, a path that is not text, and
// options among a command's words.
const std::vector<Words> lines = {
    {"notes", "-vv", "add", "--verbose", "--", "-x"},
    {"notes", "add", "--tag=-a", "--tag=", "-p5", "--", "--title"},
    {"notes", "--color", "add", "", "-t", "b", "-t", "a"},
    {"notes", "--color=never", "-C=-dir", "list", "--limit=7", "--reverse"},
    {"notes", "-C", "a dir", "list", "--sort", "priority", "--tag=--", "--color=auto"},
    {"notes", "-C", "\xFF\xFE", "list"},
    {"notes", "remove", "3", "--force", "0", "--", "18446744073709551615"},
    {"notes", "rm", "1", "--dry-run"},
    {"notes", "config", "get", "--", "-v"},
    {"notes", "config", "set", "--", "-k", "--"},
    {"notes", "exec", "grep", "-v", "--", "--color", "x"},
    {"notes", "-v", "exec", "--", "-rf"},
    {"notes", "list", "--sort", "prio"},  // refused: left out
};

cmdline::Result<notes::Notes> parse(const cmdline::WordList& words,
                                    const cmdline::EnvironmentLookup& environment) {
  return records::parse_records<notes::Notes>(words, {.environment = environment});
}

TEST(NotesRoundTrip, ParsedLinesComeBackUnchanged) {
  const cmdline::EnvironmentLookup color_never{
      .read = [](const void*, std::string_view name) -> std::optional<std::string_view> {
        return name == "NOTES_COLOR" ? std::optional<std::string_view>("never") : std::nullopt;
      }};
  vesk::test::expect_parsed_lines_come_back(
      lines,
      [&](const Words& line) {
        return parse(std::span<const std::string_view>(line), color_never);
      },
      [](const std::vector<std::string>& words) {
        return parse(std::span<const std::string>(words), {});
      },
      [](const notes::Notes& parsed) { return records::to_command_line(parsed).value(); },
      [](const notes::Notes& parsed) { return records::to_text_form(parsed); });
}

}  // namespace
