/*
 * Hands extreme words to parse_command_line and checks the record or the failure kind that comes
 * back. The inputs are paths that are not UTF-8, embedded NULs, words of a megabyte, a list of a
 * million words and repeated options. Accepted input is compared with what went in, field by field
 * or as the text form; refusals mostly go through expect_refused, which takes a table of lines and
 * kinds. Failure output is cut short where the offending word may be huge.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "vesk/cli/parse.hpp"

// Words no user types but a script, a broken encoding or an attacker can hand over: each is
// either kept exactly or refused with a failure of its own kind, never dropped or mangled.
namespace vesk::cli {
namespace {

using namespace std::string_literals;
using namespace std::string_view_literals;

// Takes owned strings because most lines here are built at run time; the NUL test passes views
// directly instead.
ParseResult parse_words(const std::vector<std::string>& words) {
  return parse_command_line(std::span<const std::string>(words));
}

// The name labels the case in failure output, where the words themselves could fill a megabyte. It
// is a view, so give it a string literal or other text that outlives the case.
struct RefusedCase {
  std::string_view name;
  std::vector<std::string> words;
  ErrorKind kind;
};

// A failed ASSERT returns from this helper only: the remaining cases of the table are skipped, but
// the calling test goes on.
void expect_refused(const std::vector<RefusedCase>& cases) {
  for (const RefusedCase& refused : cases) {
    SCOPED_TRACE(refused.name);
    const auto result = parse_words(refused.words);
    ASSERT_FALSE(result) << to_text_form(*result->command);
    EXPECT_EQ(result.error().kind(), refused.kind) << result.error().rendered().substr(0, 300);
  }
}

// The bytes FF and FE occur nowhere in valid UTF-8. The path is given once as a word of its own
// before the positionals and once joined with = after them, so both ways of reading an option
// value are covered.
const std::vector<std::string> kPathsThatAreNotUtf8[] = {
    {"vesk", "new-alarm", "--message-file", "\xFF\xFE", "me", "10m"},
    {"vesk", "new-alarm", "me", "10m", "--message-file=\xFF\xFE"},
};

#ifdef _WIN32
// A Windows path is Unicode text: bytes that are not UTF-8 are refused rather than mangled.
TEST(HostileInput, PathThatIsNotUtf8IsRefused) {
  for (const auto& words : kPathsThatAreNotUtf8) {
    const auto result = parse_words(words);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().kind(), ErrorKind::InvalidUtf8) << result.error().rendered();
  }
}
#else
// A POSIX path is any bytes, kept as given.
TEST(HostileInput, PathThatIsNotUtf8IsKeptByteForByte) {
  for (const auto& words : kPathsThatAreNotUtf8) {
    const auto result = parse_words(words);
    ASSERT_TRUE(result) << result.error().rendered();
    const auto* alarm = result->command->get_if<Commands::NewAlarm>();
    ASSERT_NE(alarm, nullptr);
    ASSERT_TRUE(alarm->message_file.has_value());
    // On POSIX native() is the stored byte string, so this compares without any conversion.
    EXPECT_EQ(alarm->message_file->native(), "\xFF\xFE");
    // The expected text is a raw string: the text form spells each such byte as a backslash
    // escape, here four characters for one byte.
    EXPECT_EQ(to_text_form(*result->command),
              R"(NewAlarm { self_id: "me", time_spec: "10m", message_file: Some("\xFF\xFE"), )"
              R"(message: [] })");
  }
}
#endif

// Parsing accepts a NUL although to_command_line refuses to write one. The sv suffix carries the
// length; without it "a\0b" would end after the a, and --reply-to= would have an empty value
// instead of one character.
TEST(HostileInput, NulInsideAWordIsAnOrdinaryCharacter) {
  const auto result = parse_command_line({"vesk"sv, "send"sv, "a\0b"sv, "--reply-to=\0"sv});
  ASSERT_TRUE(result) << result.error().rendered();
  const auto* send = result->command->get_if<Commands::Send>();
  ASSERT_NE(send, nullptr);
  EXPECT_EQ(send->target, "a\0b"s);
  EXPECT_EQ(send->reply_to, "\0"s);
  EXPECT_EQ(to_text_form(*result->command),
            R"(Send { target: "a\0b", from: None, reply_to: Some("\0"), deferred: false })");

  // The same holds for an item of a trailing list, here a word that is nothing but a NUL.
  const auto in_list = parse_command_line({"vesk"sv, "live"sv, "context-save"sv, "s"sv, "\0"sv});
  ASSERT_TRUE(in_list) << in_list.error().rendered();
  EXPECT_EQ(to_text_form(*in_list->command),
            R"(Live { command: ContextSave { self_id: "s", summary: ["\0"] } })");
}

constexpr std::size_t kMegabyte = std::size_t{1} << 20;

TEST(HostileInput, MegabyteWordIsKeptWhole) {
  const std::string word(kMegabyte, 'w');
  const auto result = parse_words({"vesk", "send", word, "--reply-to=" + word});
  ASSERT_TRUE(result) << result.error().rendered().substr(0, 300);
  const auto* send = result->command->get_if<Commands::Send>();
  ASSERT_NE(send, nullptr);
  EXPECT_EQ(send->target, word);
  EXPECT_EQ(send->reply_to, word);
}

TEST(HostileInput, MegabyteWordWhereItDoesNotBelongIsRefused) {
  const std::string word(kMegabyte, 'w');
  // The kind depends on where the word stands. The number is all nines, so it has only valid
  // digits and fails by its size. In the last case the bad byte comes after a megabyte of valid
  // text, so a check that stopped early would miss it.
  expect_refused({
      {"as a command word", {"vesk", word}, ErrorKind::InvalidSubcommand},
      {"as an option name", {"vesk", "send", "t", "--" + word}, ErrorKind::UnknownArgument},
      {"as a number",
       {"vesk", "live", "pulse-wait", std::string(kMegabyte, '9')},
       ErrorKind::ValueValidation},
      {"not UTF-8", {"vesk", "send", word + "\xFF"}, ErrorKind::InvalidUtf8},
  });
  // The message names the word without repeating all of it.
  const auto result = parse_words({"vesk", "send", "t", "--" + word});
  ASSERT_FALSE(result);
  // The word alone is over 1,048,576 bytes, so quoting it whole even once would break this bound;
  // the next check makes sure its beginning is still shown.
  EXPECT_LT(result.error().rendered().size(), 2000U);
  EXPECT_NE(result.error().message().find("--www"), std::string_view::npos);
}

TEST(HostileInput, MillionWordTrailingListKeepsEveryWordInOrder) {
  constexpr std::size_t kWords = 1'000'000;
  std::vector<std::string> words = {"vesk", "live", "context-save", "selfid"};
  // The index of the first list word, 4. It is signed, as iterator arithmetic expects.
  const auto first = std::ssize(words);
  for (std::size_t i = 0; i < kWords; ++i) {
    // Option-like words inside the list are values like any other.
    words.push_back(i % 1000 == 999 ? "--all" : std::to_string(i));
  }
  const auto result = parse_words(words);
  ASSERT_TRUE(result) << result.error().rendered();
  const auto* live = result->command->get_if<Commands::Live>();
  ASSERT_NE(live, nullptr);
  const auto* save = live->command.get_if<LiveCommands::ContextSave>();
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(save->self_id, "selfid");
  // Must come before the comparison below, which reads as many elements of words as the summary
  // holds and would run past the end if the summary were longer.
  ASSERT_EQ(save->summary.size(), kWords);
  EXPECT_TRUE(std::equal(save->summary.begin(), save->summary.end(), words.begin() + first));
}

TEST(HostileInput, RepeatedArgumentIsRefused) {
  std::vector<std::string> many_flags = {"vesk", "list"};
  many_flags.insert(many_flags.end(), 10'000, "--all");
  // Neither the first nor the last value wins. The last case shows that -m and --message count as
  // one option, so mixing the names is a repeat too.
  expect_refused({
      {"a flag ten thousand times", many_flags, ErrorKind::RepeatedArgument},
      {"a flag twice", {"vesk", "list", "--all", "--all"}, ErrorKind::RepeatedArgument},
      {"a single-value option twice",
       {"vesk", "poll", "myid", "--timeout", "1", "--timeout", "2"},
       ErrorKind::RepeatedArgument},
      {"short and long name of one option",
       {"vesk", "live", "signoff", "id", "-m", "a", "--message=b"},
       ErrorKind::RepeatedArgument},
  });
}

}  // namespace
}  // namespace vesk::cli
