#include <cstdio>
#include <string>

#include "cli/parse.hpp"

namespace {

void write(std::FILE* stream, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stream);
  std::fflush(stream);
}

}  // namespace

// Shows what a command line means: the record on success, help or version when asked, and
// the rendered failure otherwise.
int main(int argc, char** argv) {
  const auto result = vesk::cli::parse_command_line(argc, argv);
  if (result) {
    const auto& command = result->command;
    write(stdout, (command ? vesk::cli::to_text_form(*command) : std::string()) + "\n");
    return 0;
  }
  const auto& failure = result.error();
  switch (failure.kind()) {
    case vesk::cli::ErrorKind::HelpRequested:
    case vesk::cli::ErrorKind::VersionRequested:
      write(stdout, failure.rendered());
      return 0;
    default:
      write(stderr, failure.rendered());
      return 2;
  }
}
