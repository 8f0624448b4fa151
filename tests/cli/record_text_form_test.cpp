/*
 * Checks the exact text that parsed records are written as, since other tests print that text when
 * a comparison fails. Each case goes from words through the real parser to a record, and from the
 * record through `to_text_form` to a string compared character for character. Two tables cover the
 * layout of the records and the escaping of their values. Two single tests then cover the `Cli`
 * around a record and the inner record of a `live` command.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "parse_test_support.hpp"

namespace vesk::cli {
namespace {

using namespace std::string_view_literals;
using support::Words;

// One command line and the whole text its record must give. Both members hold views, so what they
// point to must outlive the table, as string literals do.
struct TextFormCase {
  Words words;
  std::string_view expected;
};

// The records come from real parses, so these also show that each value reaches its field
// unchanged before it is escaped.
TEST(RecordTextForm, WritesEachParsedRecordOnOneLine) {
  // Optional values show as `Some(...)` or `None`, lists in brackets, text in quotes and numbers
  // bare: `600` becomes `Some(600)`, while `10m` stays the text `"10m"`. Options not given show
  // their defaults, such as `timeout: 500` for `poll`. The `_psyche-wrapper` case takes the
  // largest 64-bit and 32-bit unsigned values, one typed with a leading zero and one with a plus.
  // Both signs of spelling are gone from the text, so the numbers were converted and not copied.
  const std::vector<TextFormCase> cases = {
      {{"vesk", "ring", "target", "from"}, R"(Ring { target: "target", from: Some("from") })"},
      {{"vesk", "live", "start", "waffle", "--period", "600"},
       R"(Live { command: Start { id: "waffle", period: Some(600) } })"},
      {{"vesk", "list"}, "List { all: false, offline: false, here: false }"},
      {{"vesk", "whoami"}, "Whoami"},
      {{"vesk", "qor-setup"}, "QorSetup"},
      {{"vesk", "session-resume"}, "SessionResume"},
      {{"vesk", "plugin-session-start"}, "PluginSessionStart"},
      {{"vesk", "hook-subagent-start"}, "HookSubagentStart"},
      {{"vesk", "hook-subagent-stop"}, "HookSubagentStop"},
      {{"vesk", "hook-check"}, "HookCheck"},
      {{"vesk", "hook-idle"}, "HookIdle"},
      {{"vesk", "hook-prompt"}, "HookPrompt"},
      {{"vesk", "live", "list-psyches"}, "Live { command: ListPsyches }"},
      {{"vesk", "live", "amend-signoff", "tovren", "extra", "work", "done"},
       R"(Live { command: AmendSignoff { self_id: "tovren", message: ["extra", "work", "done"] } })"},
      {{"vesk", "live", "context-save", "selfid"},
       R"(Live { command: ContextSave { self_id: "selfid", summary: [] } })"},
      {{"vesk", "new-alarm", "me", "10m"},
       R"(NewAlarm { self_id: "me", time_spec: "10m", message_file: None, message: [] })"},
      {{"vesk", "poll", "myid"},
       R"(Poll { id: "myid", mode: "listen", setup: false, live: false, psyche: false, )"
       R"(timeout: 500, session_id: None, pulse_interval: None, once: false })"},
      {{"vesk", "live", "revive", "myid", "--period", "300"},
       R"(Live { command: Revive { id: "myid", period: Some(300) } })"},
      {{"vesk", "live", "stop", "--all"}, "Live { command: Stop { id: None, all: true } }"},
      {{"vesk", "signoff", "myid", "yes"}, R"(Signoff { id: "myid", has_psyche: Some("yes") })"},
      {{"vesk", "live", "signoff", "myid", "yes", "-m", "done"},
       R"(Live { command: Signoff { id: "myid", has_psyche: Some("yes"), message: Some("done") } })"},
      {{"vesk", "_psyche-wrapper", "s", "018446744073709551615", "+4294967295", "m"},
       R"(PsycheWrapper { self_id: "s", period: 18446744073709551615, gen: 4294967295, )"
       R"(session_name: "m" })"},
      {{"vesk", "_echo-commune", "--forward-to-self", "u", "s", "p"},
       R"(EchoCommune { force: false, forward_to_self: true, session_uuid: "u", self_id: "s", )"
       R"(psyche_id: "p" })"},
  };
  for (const TextFormCase& c : cases) {
    SCOPED_TRACE(support::shown(c.words));
    const ParseResult result = support::parse(c.words);
    // This must be a fatal assertion, because the next line reads the result. It ends the test at
    // the first line that fails to parse, so later cases are not run.
    ASSERT_TRUE(result) << result.error().rendered();
    // The command is read without a test for its presence, so each line added to the table must
    // name one.
    EXPECT_EQ(to_text_form(*result->command), c.expected);
  }
}

TEST(RecordTextForm, EscapesValuesTakenFromTheCommandLine) {
  const std::vector<TextFormCase> cases = {
      {{"vesk", "send", R"(say "hi")", "tab\there"},
       R"(Send { target: "say \"hi\"", from: Some("tab\there"), reply_to: None, deferred: false })"},
      {{"vesk", "ring", R"(C:\dir\)", "line\r\nbreak"},
       R"(Ring { target: "C:\\dir\\", from: Some("line\r\nbreak") })"},
      {{"vesk", "ring", "a\0b"sv, "\x1b[0m"},
       R"(Ring { target: "a\0b", from: Some("\u{1b}[0m") })"},
      // Printable non-ASCII text is kept as it is.
      {{"vesk", "ring", "caf\xC3\xA9", "\xE6\x97\xA5\xE6\x9C\xAC \xE2\x86\x92 \xF0\x9F\x98\x80"},
       "Ring { target: \"caf\xC3\xA9\", from: Some(\"\xE6\x97\xA5\xE6\x9C\xAC \xE2\x86\x92 "
       "\xF0\x9F\x98\x80\") }"},
      {{"vesk", "ring", "zero\xE2\x80\x8Bwidth", "nbsp\xC2\xA0"},
       R"(Ring { target: "zero\u{200b}width", from: Some("nbsp\u{a0}") })"},
      {{"vesk", "live", "amend-signoff", "t", R"(a"b)", "", "c\\d"},
       R"(Live { command: AmendSignoff { self_id: "t", message: ["a\"b", "", "c\\d"] } })"},
#ifndef _WIN32
      // A path keeps the bytes it was given; those that are not UTF-8 show as \xHH. (A Windows
      // path is Unicode text, so there such bytes are refused instead.)
      {{"vesk", "new-alarm", "--message-file",
        "notes/b\xFF"
        "d\xC0.txt",
        "me", "10m"},
       R"(NewAlarm { self_id: "me", time_spec: "10m", message_file: Some("notes/b\xFFd\xC0.txt"), )"
       R"(message: [] })"},
#endif
      {{"vesk", "new-alarm", "--message-file", "my \"notes\"\t\xC3\xA9.txt", "me", "10m"},
       "NewAlarm { self_id: \"me\", time_spec: \"10m\", message_file: Some(\"my \\\"notes\\\"\\t"
       "\xC3\xA9.txt\"), message: [] }"},
  };
  for (const TextFormCase& c : cases) {
    SCOPED_TRACE(support::shown(c.words));
    const ParseResult result = support::parse(c.words);
    ASSERT_TRUE(result) << result.error().rendered();
    EXPECT_EQ(to_text_form(*result->command), c.expected);
  }
}

TEST(RecordTextForm, CliWrapsTheRecordOrSaysThereIsNone) {
  const ParseResult result = support::parse({"vesk", "ring", "target"});
  ASSERT_TRUE(result) << result.error().rendered();
  EXPECT_EQ(to_text_form(*result),
            R"(Cli { command: Some(Ring { target: "target", from: None }) })");
  // A default `Cli` holds no command, so the `None` form can be checked without a parse.
  EXPECT_EQ(to_text_form(Cli{}), "Cli { command: None }");
}

TEST(RecordTextForm, LiveRecordAloneHasNoOuterBraces) {
  const ParseResult result = support::parse({"vesk", "live", "start", "waffle"});
  ASSERT_TRUE(result);
  // The same line written from its outer record would read `Live { command: Start { ... } }`.
  // Taking the inner command out first shows that it has a text form of its own.
  const Commands::Live* live = result->command->get_if<Commands::Live>();
  ASSERT_NE(live, nullptr);
  EXPECT_EQ(to_text_form(live->command), R"(Start { id: "waffle", period: None })");
}

}  // namespace
}  // namespace vesk::cli
