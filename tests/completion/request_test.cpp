// The companion's side of the conversation with the shells: the words bash's line splits into,
// PowerShell's quoting, and the forms of request and answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "cmdline/completion/request.hpp"
#include "vesk/cli/grammar.hpp"
#include "vesk/cmdline/completion/completion.hpp"

namespace vesk::cmdline::completion {
namespace {

constexpr std::string_view bash_breaks = "\"'><=;|&(:";

TEST(ShellLine, SplitsAsAPosixShellWithoutExpanding) {
  struct Case {
    std::string_view line;
    std::vector<std::string> words;
    std::size_t replaced_from;
  };
  const Case cases[] = {
      {"vesk send -", {"vesk", "send", "-"}, 0},
      {"vesk send ", {"vesk", "send", ""}, 0},
      {"vesk 'send 3' -", {"vesk", "send 3", "-"}, 0},
      {"vesk \"se\\\"n\\d\"x", {"vesk", "se\"n\\dx"}, 0},
      {"vesk a\\ b 'open", {"vesk", "a b", "open"}, 0},
      {"vesk li\\", {"vesk", "li"}, 0},  // a backslash that ends the line escapes nothing
      {"vesk '$(touch x)' \"$(y)`z`", {"vesk", "$(touch x)", "$(y)`z`"}, 0},
      {"vesk --message-file=al", {"vesk", "--message-file=al"}, 15},
      {"vesk --file=a:b", {"vesk", "--file=a:b"}, 9},
      {"vesk '--file=a:b'", {"vesk", "--file=a:b"}, 0},
      {"vesk x=\n", {"vesk", "x=", ""}, 0},
      // Blanks before, between and after words only part them.
      {" vesk li", {"vesk", "li"}, 0},
      {"vesk  \t li", {"vesk", "li"}, 0},
      {"vesk li  ", {"vesk", "li", ""}, 0},
      // Inside double quotes a backslash before `$`, `` ` ``, `"` or `\` leaves that character, one
      // before a newline takes both away, and one before anything else stays: also where the
      // line ends.
      {"vesk \"a\\$b\" \"c\\$", {"vesk", "a$b", "c$"}, 0},
      {"vesk \"a\\\nb\"", {"vesk", "ab"}, 0},
      {"vesk \"a\\`\\\\\\x\"", {"vesk", "a`\\\\x"}, 0},
      {"vesk \"ab\\", {"vesk", "ab\\"}, 0},
  };
  for (const Case& c : cases) {
    const ShellLine split = split_shell_line(c.line, bash_breaks);
    EXPECT_EQ(split.words, c.words) << c.line;
    EXPECT_EQ(split.replaced_from, c.replaced_from) << c.line;
  }
}

TEST(PowerShellQuoting, QuotesEveryCharacterPowerShellTreatsSpecially) {
  struct Case {
    std::string_view text;
    std::string_view quoted;
  };
  const Case cases[] = {
      {"alpha.txt", "alpha.txt"},
      {"dir/sub\\file-1", "dir/sub\\file-1"},
      {"", "''"},
      {"two words", "'two words'"},
      {"it's", "'it''s'"},
      // U+2018 to U+201B are single quotes to PowerShell too.
      {"x\u2019;calc;\u2019", "'x\u2019\u2019;calc;\u2019\u2019'"},
      {"\u2018\u201A\u201B", "'\u2018\u2018\u201A\u201A\u201B\u201B'"},
      {"#note", "'#note'"},
      {"$HOME", "'$HOME'"},
      {"a`b", "'a`b'"},
      {"--message-file", "--message-file"},
      {"\u201Cdouble\u201D", "'\u201Cdouble\u201D'"},
      {"az09AZ", "az09AZ"},
      // Ends in the two bytes that follow a curly quote's E2, but is no quote.
      {"\u1018", "'\u1018'"},
      // A curly quote is told by its own third byte, whatever byte follows it: a continuation
      // byte, or one that lies past the end of the text.
      {"\u2018\x80", "'\u2018\u2018\x80'"},
      {std::string_view("end\u2018\x80", 6), "'end\u2018\u2018'"},
      // Cut short after a curly quote's first two bytes, the text holds no quote.
      {"cut \xE2\x80", "'cut \xE2\x80'"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(powershell_quoted(c.text), c.quoted) << c.text;
  }
}

// The script names the program and its companion in the same quotes as the answers' words, so a
// curly quote in either cannot end the word early.
TEST(PowerShellQuoting, TheScriptQuotesThePrograms) {
  const Definition definition("it\u2019s");
  const std::string script =
      completion_script(definition.root(), Shell::PowerShell, {"o'k", "lib\u2018exec"});
  EXPECT_NE(script.find("-CommandName 'it\u2019\u2019s'"), std::string::npos);
  EXPECT_NE(script.find("@('o''k', ('o''k' + '.exe'))"), std::string::npos);
  EXPECT_NE(script.find("(Join-Path $directory 'lib\u2018\u2018exec')"), std::string::npos);
}

// The POSIX shells' scripts name the program in single quotes, each in its own way of writing a
// `'` there, and take its letters and digits alone into their function names.
TEST(ShellQuoting, TheScriptsQuoteTheProgram) {
  const Definition definition("aZed's-Az09");
  const Companion companion = {"z", "/lib"};
  const std::string bash = completion_script(definition.root(), Shell::Bash, companion);
  EXPECT_NE(bash.find("complete -F _aZed_s_Az09 'aZed'\\''s-Az09'\n"), std::string::npos) << bash;
  const std::string zsh = completion_script(definition.root(), Shell::Zsh, companion);
  EXPECT_NE(zsh.find("compdef _aZed_s_Az09 'aZed'\\''s-Az09'\n"), std::string::npos) << zsh;
  const std::string fish = completion_script(definition.root(), Shell::Fish, companion);
  EXPECT_NE(fish.find("complete -c 'aZed\\'s-Az09' -f"), std::string::npos) << fish;
}

// A field of an answer is one line of one field, whatever control character a word holds.
TEST(AnswerField, BlanksEveryControlCharacter) {
  std::string out;
  append_field(out, "a\x01\x1F b\x7F\n~");
  EXPECT_EQ(out, "\ta   b  ~");
}

class Request : public ::testing::Test {
 protected:
  Request() : definition_(cli::program_word) { cli::declare_top_level(definition_.root()); }

  std::optional<std::string> answer(std::vector<std::string_view> arguments) const {
    return answer_completion_request(definition_.root(), arguments);
  }

  Definition definition_;
};

TEST_F(Request, AnswersInPlainLines) {
  EXPECT_EQ(answer({"words", "2", "vesk", "live", "st"}),
            "word\tstart\tStart a live agent\n"
            "word\tstop\tStop a live agent or all live agents\n");
  EXPECT_EQ(answer({"words", "2", "vesk", "send"}), "text\tTARGET\n");
  EXPECT_EQ(answer({"words", "2", "vesk", "new-alarm", "--message-file=al"}),
            "files\tal\t--message-file=\n");
  // bash replaces what follows the last word break: the `=` of `--name=`, then the `:`.
  EXPECT_EQ(answer({"bash", bash_breaks, "vesk new-alarm --message-file=a:b"}),
            "files\ta:b\t--message-file=\ta:\n");
  EXPECT_EQ(answer({"bash", bash_breaks, "vesk 'sen"}),
            "word\tsend\tSend a message to a target perch (fire-and-forget)\n");
  EXPECT_EQ(answer({"powershell", "2", "x7665736b", "x6c697665", "x7374"}),
            "word\tstart\tstart\tStart a live agent\n"
            "word\tstop\tstop\tStop a live agent or all live agents\n");
  // The empty word PowerShell would drop is the one past the last.
  EXPECT_EQ(answer({"powershell", "1", "x7665736b"})->substr(0, 17), "word\tsetup\tsetup\t");
}

std::string hex_word(std::string_view word) {
  std::string out = "x";
  for (const char c : word) {
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02x", static_cast<unsigned char>(c));
    out += digits;
  }
  return out;
}

std::string utf8_of(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return {text.begin(), text.end()};
}

// PowerShell's file names are listed by the companion, each quoted whole, a directory with its
// separator: those that begin with what was typed, and a hidden one only when a dot was typed.
TEST_F(Request, ListsFileNamesForPowerShellQuoted) {
  const std::filesystem::path directory =
      std::filesystem::temp_directory_path() / "vesk-completion-request-test";
  std::filesystem::remove_all(directory);
  std::filesystem::create_directories(directory / "sub");
  const std::string hostile = "x\u2019;calc;\u2019";
  std::ofstream(directory / std::u8string(hostile.begin(), hostile.end())).put('\n');
  std::ofstream(directory / ".hidden").put('\n');
  std::ofstream(directory / "-dash").put('\n');
  const std::string prefix =
      utf8_of(directory) + static_cast<char>(std::filesystem::path::preferred_separator);
  const std::string sub_line = "directory\t" + prefix + "sub" + prefix.back() + "\tsub\n";
  const std::string hostile_line =
      "file\t'" + prefix + "x\u2019\u2019;calc;\u2019\u2019'\t" + hostile + "\n";
  const std::string hidden_line = "file\t" + prefix + ".hidden\t.hidden\n";
  const auto listed = [&](std::string_view typed) {
    const std::vector<std::string> words = {hex_word("vesk"), hex_word("new-alarm"),
                                            hex_word("--message-file"), hex_word(typed)};
    std::vector<std::string_view> arguments = {"powershell", "3"};
    arguments.insert(arguments.end(), words.begin(), words.end());
    return answer(arguments);
  };
  const std::string dash_line = "file\t" + prefix + "-dash\t-dash\n";
  EXPECT_EQ(listed(prefix), dash_line + sub_line + hostile_line);
  EXPECT_EQ(listed(prefix + "s"), sub_line);
  EXPECT_EQ(listed(prefix + "x"), hostile_line);
  EXPECT_EQ(listed(prefix + "."), hidden_line);
  EXPECT_EQ(listed(prefix + "none"), "");
  // In the current directory a name that begins with `-` is offered as a path, not an option.
  const std::filesystem::path working_directory = std::filesystem::current_path();
  std::filesystem::current_path(directory);
  EXPECT_EQ(listed("-"), "file\t." + prefix.substr(prefix.size() - 1) + "-dash\t-dash\n");
  std::filesystem::current_path(working_directory);
  std::filesystem::remove_all(directory);
}

TEST_F(Request, RefusesMalformedRequests) {
  for (const std::vector<std::string_view>& arguments :
       std::vector<std::vector<std::string_view>>{{},
                                                  {"words"},
                                                  {"words", "x", "vesk"},
                                                  {"words", "0", "vesk"},
                                                  {"words", "3", "vesk", "send"},
                                                  {"words", "2x", "vesk", "send"},
                                                  {"powershell", "1", "vesk"},
                                                  {"powershell", "1", "x7"},
                                                  {"powershell", "1", "x7g"},
                                                  {"powershell", "1", "y76"},
                                                  {"powershell", "1", "xg7"},
                                                  {"powershell", "1", "x7665736b", "vesk"},
                                                  {"bash", "line"},
                                                  {"zsh", "1", "vesk"}}) {
    EXPECT_EQ(answer(arguments), std::nullopt) << arguments.size();
  }
}

// A word that holds a control character cannot stand in a line of the answer, nor be typed back:
// it is left out of every form of answer, and the words beside it are offered.
TEST(Answer, LeavesOutAWordHoldingAControlCharacter) {
  static constexpr Choice modes[] = {{"plain"}, {"tab\there"}, {"bell\a"}};
  static constexpr ValueType mode_type{.name = "mode", .choices = modes};
  Definition definition("p");
  definition.root().arg("mode").long_name("mode").value_name("MODE").value_type(mode_type).help(
      "Mode");
  const std::vector<std::string_view> requests[] = {
      {"words", "2", "p", "--mode", ""},
      {"bash", bash_breaks, "p --mode "},
      {"powershell", "2", "x70", "x2d2d6d6f6465"},
  };
  for (const std::vector<std::string_view>& request : requests) {
    SCOPED_TRACE(request.front());
    const std::optional<std::string> answered =
        answer_completion_request(definition.root(), request);
    ASSERT_TRUE(answered.has_value());
    EXPECT_TRUE(answered->starts_with("word\tplain\t")) << *answered;
    EXPECT_EQ(std::count(answered->begin(), answered->end(), '\n'), 1) << *answered;
  }
}

}  // namespace
}  // namespace vesk::cmdline::completion
