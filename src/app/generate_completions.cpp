// Writes the completion scripts of vesk, generated from the definition the parser uses, into
// the directory named by the one argument. Run by the build; not installed.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "vesk/cli/grammar.hpp"
#include "vesk/cmdline/completion.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: generate_completions <output directory>\n", stderr);
    return 2;
  }
  const std::filesystem::path directory = argv[1];
  vesk::cmdline::Definition definition("vesk");
  vesk::cli::declare_top_level(definition.root());
  struct Output {
    const char* file;
    vesk::cmdline::Shell shell;
  };
  constexpr Output outputs[] = {{"vesk", vesk::cmdline::Shell::Bash},
                                {"_vesk", vesk::cmdline::Shell::Zsh},
                                {"vesk.fish", vesk::cmdline::Shell::Fish},
                                {"vesk.ps1", vesk::cmdline::Shell::PowerShell}};
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  for (const Output& output : outputs) {
    const std::string script = vesk::cmdline::completion_script(definition.root(), output.shell);
    std::ofstream out(directory / output.file, std::ios::binary);
    out << script;
    out.close();
    if (!out) {
      std::fprintf(stderr, "generate_completions: cannot write %s\n",
                   (directory / output.file).string().c_str());
      return 1;
    }
  }
  return 0;
}
