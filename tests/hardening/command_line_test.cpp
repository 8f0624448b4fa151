/*
 * Checks that to_command_line and parse_command_line undo each other. One direction starts from
 * hand-made records, writes each as words and parses them back; the other starts from command
 * lines, parses them, writes the record out and parses again. Two further tests pin what a round
 * trip cannot show: the exact order and form of the words, and the refusal of a record that holds
 * a NUL. The list from tricky_records feeds both the first round trip and the check that no
 * variant is left out, so a new variant needs an entry there.
 */
#include "vesk/cli/command_line.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "command_lines.hpp"
#include "round_trip.hpp"
#include "vesk/cli/parse.hpp"

namespace vesk::cli {

// GoogleTest finds this by argument-dependent lookup, so it stands in the namespace itself and not
// in the unnamed one below, where that lookup would miss it. A failed comparison then shows the
// record in its text form.
void PrintTo(const Commands& commands, std::ostream* out) {
  *out << to_text_form(commands);
}

namespace {

using namespace std::string_literals;
using ::testing::ElementsAreArray;

// 18446744073709551615, which no signed 64-bit integer holds: a step through a signed type or a
// double on the way out or back would change or refuse it.
constexpr std::uint64_t kMax64 = std::numeric_limits<std::uint64_t>::max();
constexpr std::uint32_t kMax32 = std::numeric_limits<std::uint32_t>::max();

// A nested command sits in two layers, LiveCommands inside Commands::Live inside Commands.
// Wrapping them here lets the tables below name the inner record only.
Commands live(LiveCommands::Variant command) {
  return Commands{Commands::Live{LiveCommands{std::move(command)}}};
}

// One or more records of every variant, with the values a naive command line would lose: words
// that begin with `-`, empty texts, `--`, spaces, `=`, non-ASCII, control characters, NUL, the
// largest integers, and a path that is not text.
std::vector<Commands> tricky_records() {
  using C = Commands;
  using L = LiveCommands;
  // Fields are given by position, so their order in each struct matters: Send{"--", "a b", "",
  // false} has target "--", from "a b", an empty reply_to and deferred false. An optional text
  // appears both as "" and as std::nullopt, because an option given an empty value must not come
  // back as an absent one. The literal "a\x7f" "b" is split since a hex escape would otherwise
  // take the b as another digit.
  std::vector<Commands> records = {
      C{C::Setup{"-x", ""}},
      C{C::Setup{"testid", "listen"}},
      C{C::Poll{"", "-h", true, true, true, kMax64, "a=b=c", 0, true}},
      C{C::Poll{"myid", "listen", false, false, false, 500, std::nullopt, std::nullopt, false}},
      C{C::Send{"--", "a b", "", false}},
      C{C::Send{"-h", std::nullopt, "--reply-to", true}},
      C{C::Ring{"caf\xC3\xA9", "-"}},
      C{C::Ring{"target", std::nullopt}},
      C{C::List{true, false, true}},
      C{C::List{false, true, false}},
      C{C::Whoami{}},
      C{C::Stop{"-x", true}},
      C{C::Stop{std::nullopt, false}},
      C{C::CleanupSession{"a=b"}},
      C{C::CleanupSession{std::nullopt}},
      C{C::QorSetup{}},
      C{C::Reboot{"--all"}},
      C{C::Reboot{std::nullopt}},
      C{C::Signoff{"help", "--"}},
      C{C::Signoff{"id", std::nullopt}},
      C{C::Stash{"", ""}},
      C{C::Reply{"a\x7f"
                 "b"s,
                 "\xE6\x97\xA5\xE6\x9C\xAC"}},
      C{C::SessionResume{}},
      C{C::PluginSessionStart{}},
      live(L::Start{"-x", kMax64}),
      live(L::Start{"waffle", std::nullopt}),
      live(L::Stop{"--", true}),
      live(L::Stop{std::nullopt, false}),
      live(L::List{true, false, true}),
      live(L::Commune{""}),
      live(L::Commune{std::nullopt}),
      live(L::PulseWait{kMax64}),
      live(L::PulseWait{0}),
      live(L::ListPsyches{}),
      live(L::ContextSave{"selfid", {"-x", "", "--", "a b", "-h"}}),
      live(L::ContextSave{"-s", {}}),
      live(L::PsycheDownload{"-"}),
      live(L::ClearPsyche{"x\ny\r\t"}),
      live(L::SuppressDrift{"-h", "--project"}),
      live(L::Revive{"", 0}),
      live(L::BootSpine{"--help"}),
      live(L::Signoff{"-m", "-x", "-m"}),
      live(L::Signoff{"id", std::nullopt, ""}),
      live(L::AmendSignoff{"tovren", {"extra", "work", "done"}}),
      live(L::AmendSignoff{"t", {"--all", "-h", "--"}}),
      live(L::Fork{"-", "--", 7}),
      live(L::PickSpec{"--resolve"}),
      live(L::PickSpec{std::nullopt}),
      C{C::NewAlarm{"-me",
                    "10m",
                    std::filesystem::path("body.txt"),
                    {"-x", "--message-file", "body.txt", ""}}},
      C{C::NewAlarm{"me", "10m", std::nullopt, {}}},
      C{C::NewAlarm{"me", "", std::filesystem::path("--message-file=-"), {""}}},
      C{C::VersionRemind{"-1"}},
      C{C::HookSubagentStart{}},
      C{C::HookSubagentStop{}},
      C{C::ListWorking{"-x"}},
      C{C::ListWorking{std::nullopt}},
      C{C::PsycheWrapper{"selfid", kMax64, kMax32, "-main"}},
      C{C::PsycheWrapper{"", 0, 0, ""}},
      C{C::SpineWrapper{"spine1", "-touch"}},
      C{C::TouchWrapper{"--", "\t"}},
      C{C::HookCheck{}},
      C{C::HookIdle{}},
      C{C::HookPrompt{}},
      C{C::Doctor{true}},
      C{C::Doctor{false}},
      C{C::EchoCommune{true, true, "-u", "", ""}},
      C{C::EchoCommune{false, true, "uuid1", "selfid", "psyche1"}},
  };
#ifdef _WIN32
  // A Windows path is any UTF-16, an unpaired surrogate included.
  records.push_back(
      C{C::NewAlarm{"me", "10m", std::filesystem::path(std::wstring{L'a', wchar_t{0xD800}}), {}}});
#else
  // A POSIX path is any bytes.
  records.push_back(C{C::NewAlarm{"me", "10m", std::filesystem::path("\xFF\xFE"), {}}});
#endif
  return records;
}

// Takes the result of to_command_line as it is, so a record that could not be written out shows up
// as a failed parse, and the caller has one result to check.
ParseResult parse_words(const cmdline::Result<std::vector<std::string>>& words) {
  if (!words) {
    return words.error();
  }
  return parse_command_line(std::span<const std::string>(words.value()));
}

TEST(ToCommandLine, EveryRecordParsesBackToItself) {
  for (const Commands& record : tricky_records()) {
    SCOPED_TRACE(to_text_form(record));
    const auto parsed = parse_words(to_command_line(record));
    ASSERT_TRUE(parsed) << parsed.error().rendered();
    // The parsed command is optional, and an empty optional never equals a record, so a parse that
    // succeeded without naming a command fails here as well.
    EXPECT_EQ(parsed->command, record);
  }
}

// A variant added later without a record above would leave its words untested.
TEST(ToCommandLine, RecordsAboveCoverEveryVariant) {
  // The sizes come from the variants themselves, so an alternative added to either one gets a slot
  // that stays false until a record uses it.
  std::vector<bool> top_seen(std::variant_size_v<Commands::Variant>);
  std::vector<bool> live_seen(std::variant_size_v<LiveCommands::Variant>);
  for (const Commands& record : tricky_records()) {
    top_seen[record.value.index()] = true;
    // A nested record marks two slots: that of Live among the top-level commands and that of its
    // inner command in the second list.
    if (const auto* nested = record.get_if<Commands::Live>()) {
      live_seen[nested->command.value.index()] = true;
    }
  }
  EXPECT_THAT(top_seen, ::testing::Each(true));
  EXPECT_THAT(live_seen, ::testing::Each(true));
}

TEST(ToCommandLine, ParsedLinesComeBackUnchanged) {
  // The helper gets a parse for the given lines, which are views, another for the owned strings
  // that to_command_line returns, the writer between them, and a text form of the whole parse
  // result.
  test::expect_parsed_lines_come_back(
      command_lines::check_and_unchecked_words(),
      [](const command_lines::Words& line) {
        return parse_command_line(std::span<const std::string_view>(line));
      },
      [](const std::vector<std::string>& words) {
        return parse_command_line(std::span<const std::string>(words));
      },
      [](const Cli& cli) {
        // A successful parse always names a command, and no word of it holds a NUL.
        const auto words = to_command_line(cli.command.value());
        // The callback has to return plain words, so a refusal becomes an empty list, which lacks
        // even the program word.
        return words ? words.value() : std::vector<std::string>{};
      },
      [](const Cli& cli) { return to_text_form(cli); });
}

// A record and the full list of words expected for it, program word included.
struct LayoutCase {
  Commands record;
  std::vector<std::string> words;
};

// The layout that spawned processes receive: options first in the `=` form, `--` only when a
// positional word begins with `-`, defaults written out.
TEST(ToCommandLine, LaysOutOptionsThenPositionals) {
  using C = Commands;
  // In the Send case the reply_to "--" needs no protection because it is joined to its option as
  // --reply-to=--, while the target "-x" forces the separator. In the last case only "--all"
  // begins with a dash, yet the separator goes before "tovren", ahead of every positional. An
  // empty message is written as --message=, which keeps it apart from no message.
  const LayoutCase cases[] = {
      {C{C::PsycheWrapper{"selfid", kMax64, kMax32, "main"}},
       {"vesk", "_psyche-wrapper", "selfid", "18446744073709551615", "4294967295", "main"}},
      {C{C::SpineWrapper{"spine1", "touch1"}}, {"vesk", "_spine-wrapper", "spine1", "touch1"}},
      {C{C::EchoCommune{true, false, "uuid1", "selfid", "psyche1"}},
       {"vesk", "_echo-commune", "--force", "uuid1", "selfid", "psyche1"}},
      {C{C::Poll{"myid", "listen", false, false, false, 500, std::nullopt, std::nullopt, false}},
       {"vesk", "poll", "--timeout=500", "myid", "listen"}},
      {C{C::Send{"-x", "a b", "--", true}},
       {"vesk", "send", "--reply-to=--", "--deferred", "--", "-x", "a b"}},
      {live(LiveCommands::Signoff{"id", "yes", ""}),
       {"vesk", "live", "signoff", "--message=", "id", "yes"}},
      {live(LiveCommands::AmendSignoff{"tovren", {"extra", "--all"}}),
       {"vesk", "live", "amend-signoff", "--", "tovren", "extra", "--all"}},
  };
  for (const LayoutCase& layout : cases) {
    const auto words = to_command_line(layout.record);
    ASSERT_TRUE(words) << words.error().message();
    // The matcher compares count, order and content, so an extra separator or a swapped option
    // fails even where it would parse to the same record.
    EXPECT_THAT(words.value(), ElementsAreArray(layout.words)) << to_text_form(layout.record);
  }
}

// A process receives each word cut at its first NUL and would parse another record, so a
// record holding one has no command line, wherever the NUL stands.
TEST(ToCommandLine, RefusesATextHoldingNul) {
  using namespace std::string_literals;
  using C = Commands;
  // The s suffix keeps the bytes after the NUL; a plain literal "a\0--all" would become just "a",
  // which has a valid command line. The records put the NUL in a positional, at the end of an
  // option value, alone in a list item and inside a path.
  const Commands records[] = {
      C{C::Send{"a\0--all"s, std::nullopt, std::nullopt, false}},
      C{C::Send{"t", std::nullopt, "x\0"s, false}},
      live(LiveCommands::AmendSignoff{"tovren", {"fine", "\0"s}}),
      C{C::NewAlarm{"s", "t", std::filesystem::path("a\0b"s), {}}},
  };
  for (const Commands& record : records) {
    const auto words = to_command_line(record);
    ASSERT_FALSE(words) << to_text_form(record);
    EXPECT_EQ(words.error().kind(), ErrorKind::InvalidValue);
    // The message must name the NUL, as the kind alone does not say what is wrong with the value.
    EXPECT_NE(words.error().message().find("NUL"), std::string_view::npos);
  }
}

}  // namespace
}  // namespace vesk::cli
