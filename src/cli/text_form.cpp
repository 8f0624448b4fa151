#include "vesk/cli/commands.hpp"
#include "vesk/cli/run.hpp"
#include "vesk/records/record_set.hpp"

namespace vesk::cli {

// record_set.hpp writes any record and set; the qualified name calls its template rather than
// these overloads again.
std::string to_text_form(const Cli& cli) {
  return records::to_text_form(cli);
}

std::string to_text_form(const Commands& commands) {
  return records::to_text_form(commands);
}

std::string to_text_form(const LiveCommands& commands) {
  return records::to_text_form(commands);
}

int present(const Cli& cli) {
  std::string text;
  if (cli.command) {
    records::detail::append_field_text(text, *cli.command);
  }
  text += '\n';
  return cmdline::write_output(program_word, stdout, text);
}

}  // namespace vesk::cli
