// Prints the records of vesk's completion table as a shell must hold them once it has read a
// script: the fields alone (`fields`, as in the bash script) or followed by the description
// (`described`). Compared with what the shells read, it shows that the quoting of every text of
// the grammar ($, backticks, braces, quotes, parentheses) survives byte for byte.
#include <cstdio>
#include <string_view>

#include "cmdline/completion_table.hpp"
#include "vesk/cli/grammar.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: table_records fields|described\n", stderr);
    return 2;
  }
  const bool described = std::string_view(argv[1]) == "described";
  vesk::cmdline::Definition definition("vesk");
  vesk::cli::declare_top_level(definition.root());
  for (const auto& record : vesk::cmdline::completion::build_table(definition.root()).records) {
    std::fputs(record.fields.c_str(), stdout);
    if (described && !record.description.empty()) {
      std::fputc(' ', stdout);
      std::fputs(record.description.c_str(), stdout);
    }
    std::fputc('\n', stdout);
  }
  return 0;
}
