#include "record_groups.hpp"
#include "vesk/cli/commands.hpp"
#include "vesk/cli/run.hpp"

namespace vesk::cli {

std::string to_text_form(const Cli& cli) {
  std::string out = "Cli { command: ";
  if (cli.command) {
    out += "Some(";
    records::append_field_text(out, *cli.command);
    out += ')';
  } else {
    out += "None";
  }
  out += " }";
  return out;
}

// record_set.hpp writes any set; the explicit type argument calls its template rather than
// these overloads again.
std::string to_text_form(const Commands& commands) {
  return to_text_form<Commands>(commands);
}

std::string to_text_form(const LiveCommands& commands) {
  return to_text_form<LiveCommands>(commands);
}

int present(const Cli& cli) {
  std::string text;
  if (cli.command) {
    records::append_field_text(text, *cli.command);
  }
  text += '\n';
  return cmdline::write_output(program_word, stdout, text);
}

}  // namespace vesk::cli
