/*
 * Parses narrow command-line words into a Cli record and presents failures. The parse_command_line
 * overloads here wrap their input in a WordList and pass it to parse_words, which runs it against
 * the grammar from declare_top_level. Failure rendering uses that same grammar together with the
 * Commands parsed so far.
 */
#include "vesk/cli/parse.hpp"

#include "parse_words.hpp"
#include "vesk/cli/grammar.hpp"
#include "vesk/cli/run.hpp"
#include "vesk/records/parse_records.hpp"

namespace vesk::cli {

ParseResult parse_words(const cmdline::WordList& words, const records::FillContext& context,
                        const ParseOptions& options) {
  // Starts out holding a default Cli, so result.value() is valid storage for the parse to fill.
  ParseResult result = Cli{};
  // Filled in place, where the caller receives it: a successful parse always names a command,
  // since `vesk` given none answers with its help.
  if (auto failure = records::detail::parse_declared<records::detail::program_storage_bytes<Cli>()>(
          program_word, declare_top_level, words, {.render = {.width = options.width}}, context,
          result.value())) {
    // Returning the failure drops `result` along with whatever the parse had already filled in.
    return std::move(*failure);
  }
  return result;
}

ParseResult parse_command_line(std::span<const std::string_view> words,
                               const ParseOptions& options) {
  // The context stays empty for narrow words; the wide overload passes one that cuts paths from
  // its original words.
  return parse_words(cmdline::WordList(words), {}, options);
}

ParseResult parse_command_line(std::span<const std::string> words, const ParseOptions& options) {
  return parse_words(cmdline::WordList(words), {}, options);
}

ParseResult parse_command_line(std::initializer_list<std::string_view> words,
                               const ParseOptions& options) {
  return parse_words(cmdline::WordList(std::span(words.begin(), words.size())), {}, options);
}

ParseResult parse_command_line(int argc, const char* const* argv, const ParseOptions& options) {
  return parse_words(cmdline::WordList(argc, argv), {}, options);
}

void render_failure(cmdline::Failure& failure, const Commands& parsed,
                    const ParseOptions& options) {
  records::detail::render_declared_failure<records::detail::storage_bytes<Commands>()>(
      failure, program_word, declare_top_level, parsed, {.width = options.width});
}

// Takes its own copy of the failure because rendering modifies it before it is written.
int present_failure(cmdline::Failure failure, const Commands& parsed) {
  render_failure(failure, parsed, {.width = cmdline::terminal_width(stderr)});
  return cmdline::write_failure(program_word, failure);
}

}  // namespace vesk::cli
