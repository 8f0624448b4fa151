/*
 * Cuts one fuzzer input into words, parses them as strings, as views and as argv, and requires the
 * three answers to agree. A record then goes through the round trip to words and back, a failure
 * through checks on its rendering, and the words are also put to completion, whichever way the
 * parse went. A rule that does not hold ends the process in abort(), which libFuzzer reports as a
 * crash together with the input. Nothing is kept from one input to the next.
 */
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "vesk/cli/command_line.hpp"
#include "vesk/cli/grammar.hpp"
#include "vesk/cli/parse.hpp"
#include "vesk/cmdline/completion/completion.hpp"
#include "vesk/cmdline/text/unicode.hpp"

// Feeds the parse entry arbitrary command lines and checks what must hold for every one of
// them. An input is the words after the program name, each ended by a NUL byte (the last one
// may go without), so that a word can hold any other byte: newlines, controls, broken UTF-8.
namespace {

namespace cmdline = vesk::cmdline;
using vesk::cli::Cli;
using vesk::cli::ParseResult;

// Does not return, and the callers lean on that: words.value() and lines->size() are reached only
// past a test that ends here. The detail is printed by length because a view need not end in NUL;
// %.*s still stops at a NUL inside it.
[[noreturn]] void broken(const char* rule, std::string_view detail) {
  std::fprintf(stderr, "broken: %s\n%.*s\n", rule, static_cast<int>(detail.size()), detail.data());
  std::abort();
}

// "a", NUL, NUL, "b" gives vesk, "a", "" and "b". An empty input gives the program name alone, and
// a NUL at the very end adds no empty word, as the loop stops once nothing is left.
std::vector<std::string> split_words(std::string_view input) {
  std::vector<std::string> words{"vesk"};
  while (!input.empty()) {
    const std::size_t end = input.find('\0');
    words.emplace_back(input.substr(0, end));
    if (end == std::string_view::npos) {
      break;
    }
    input.remove_prefix(end + 1);
  }
  return words;
}

bool is_utf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = cmdline::unicode::decode_utf8(text, at).length;
    // A length of 0 stands for bytes that do not decode; adding it to `at` would loop for ever.
    if (length == 0) {
      return false;
    }
    at += length;
  }
  return true;
}

bool same_answer(const ParseResult& a, const ParseResult& b) {
  if (a.has_value() != b.has_value()) {
    return false;
  }
  if (a) {
    return a.value() == b.value();
  }
  // Failures must match in their rendered text too, so a message that differs between two forms of
  // the same words counts as a different answer.
  return a.error().kind() == b.error().kind() && a.error().rendered() == b.error().rendered();
}

void check_record(const Cli& cli) {
  if (!cli.command) {
    broken("a successful parse holds a command", {});
  }
  const std::string text = vesk::cli::to_text_form(*cli.command);
  if (!is_utf8(text)) {
    broken("the text form is UTF-8", text);
  }
  if (text.find_first_of("\r\n") != std::string::npos) {
    broken("the text form is one line", text);
  }
  const auto words = vesk::cli::to_command_line(*cli.command);
  if (!words) {
    broken("a record parsed from words without NUL has a command line", text);
  }
  // Parsing the written words and comparing the whole record shows a value that to_command_line
  // dropped, moved or let pass for an option.
  const auto again = vesk::cli::parse_command_line(std::span<const std::string>(words.value()));
  if (!again) {
    broken("the command line of a record parses",
           text + '\n' + std::string(again.error().rendered()));
  }
  if (!(again.value() == cli)) {
    const auto& command = again->command;
    broken("the command line of a record parses back to it",
           text + '\n' + (command ? vesk::cli::to_text_form(*command) : "no command"));
  }
}

void check_failure(const cmdline::Failure& failure) {
  const std::string_view rendered = failure.rendered();
  if (!failure.is_rendered() || rendered.empty()) {
    broken("a failure is rendered", failure.message());
  }
  if (rendered.back() != '\n') {
    broken("a rendered failure ends in a newline", rendered);
  }
  if (rendered.find(failure.message()) == std::string_view::npos) {
    broken("a rendered failure holds its message", rendered);
  }
  // Help and version answers arrive on the failure side of the result. The search above finds an
  // empty message at position 0, so an answer without text has to be caught separately.
  if (cmdline::is_informational(failure.kind()) && failure.message().empty()) {
    broken("help and version answers have a text", rendered);
  }
}

// Completion at the last word and after it: what is offered begins with what is typed; and the
// companion's answer to the input read as a line from bash is lines of three or four fields.
void check_completion(const std::vector<std::string>& words, std::string_view input) {
  cmdline::Definition definition(vesk::cli::program_word);
  vesk::cli::declare_top_level(definition.root());
  // split_words puts the program name first, so size() - 1 is at least 0. At index size() the
  // typed word is empty, and any offer begins with it.
  for (const std::size_t index : {words.size() - 1, words.size()}) {
    const std::string_view typed = index < words.size() ? std::string_view(words[index]) : "";
    const auto answer =
        cmdline::complete(definition.root(), std::span<const std::string>(words), index);
    for (const cmdline::CompletionWord& word : answer.words) {
      if (!word.text.starts_with(typed)) {
        broken("a word offered begins with what is typed", word.text);
      }
    }
    if (answer.value_offset > typed.size()) {
      broken("a value begins within the typed word", typed);
    }
  }
  const std::string_view request[] = {"bash", " \t\n\"'><=;|&(:", input};
  const auto lines = cmdline::answer_completion_request(definition.root(), request);
  if (!lines) {
    broken("a line from bash is a request", input);
  }
  for (std::size_t at = 0; at < lines->size();) {
    const std::size_t end = lines->find('\n', at);
    const std::string_view line = std::string_view(*lines).substr(at, end - at);
    // Two tabs make three fields. A last line without its newline gives npos and is refused before
    // `end + 1` could wrap round to 0.
    const auto fields = 1 + std::count(line.begin(), line.end(), '\t');
    if (end == std::string::npos || fields < 2 || fields > 4) {
      broken("an answer is lines of fields", *lines);
    }
    at = end + 1;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> words = split_words({reinterpret_cast<const char*>(data), size});
  const auto result = vesk::cli::parse_command_line(std::span<const std::string>(words));

  // Every form in which a caller can hold the words must get the same answer.
  const std::vector<std::string_view> views(words.begin(), words.end());
  if (!same_answer(result,
                   vesk::cli::parse_command_line(std::span<const std::string_view>(views)))) {
    broken("string views get the answer that strings get", {});
  }
  std::vector<const char*> argv;
  for (const std::string& word : words) {
    // The pointers borrow from `words`, which must stay unchanged until the parse is done. c_str()
    // loses nothing here, as split_words has taken out the NUL bytes.
    argv.push_back(word.c_str());
  }
  if (!same_answer(result,
                   vesk::cli::parse_command_line(static_cast<int>(argv.size()), argv.data()))) {
    broken("argv gets the answer that strings get", {});
  }

  if (result) {
    check_record(result.value());
  } else {
    check_failure(result.error());
  }
  check_completion(words, {reinterpret_cast<const char*>(data), size});
  return 0;
}
