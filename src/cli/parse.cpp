#include "vesk/cli/parse.hpp"

#include "parse_words.hpp"
#include "vesk/cli/grammar.hpp"
#include "vesk/cmdline/failures.hpp"
#include "vesk/cmdline/match.hpp"

namespace vesk::cli {

ParseResult parse_words(const cmdline::WordList& words, const FillContext& context,
                        const ParseOptions& options) {
  cmdline::ArenaStorage<grammar_storage_bytes> storage;
  cmdline::Definition definition(program_word, storage.bytes);
  declare_top_level(definition.root());
  const cmdline::RenderOptions render{.width = options.width};
  auto matched = cmdline::match(definition.root(), words, definition.arena(), render);
  if (!matched) {
    return std::move(matched).error();
  }
  ParseResult result = Cli{};
  cmdline::Matches& top = *matched.value();
  // A word that names none of the records leaves the command absent; the matcher has refused
  // such words already, so this holds only for a definition that declares more than records.
  if (const auto word = top.subcommand_word(); word && records::names_record<Commands>(*word)) {
    if (auto failure = records::fill_set(context, top, result.value().command.emplace())) {
      // Shown against the top level, whatever level it arose at, the same for every failure of
      // the records.
      cmdline::render_failure(*failure, definition.root(), render);
      return std::move(*failure);
    }
  }
  return result;
}

ParseResult parse_command_line(std::span<const std::string_view> words,
                               const ParseOptions& options) {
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

}  // namespace vesk::cli
