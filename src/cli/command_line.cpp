/*
 * Turns a parsed record back into command-line words, passing the record layer a program described
 * by its word alone.
 */
#include "vesk/cli/command_line.hpp"

#include "vesk/cli/grammar.hpp"
#include "vesk/records/command_line.hpp"

namespace vesk::cli {

cmdline::Result<std::vector<std::string>> to_command_line(const Commands& commands) {
  return records::to_command_line(records::Program{.word = program_word}, commands);
}

}  // namespace vesk::cli
