#include "vesk/cli/commands.hpp"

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

}  // namespace vesk::cli
