// Writes the completion scripts of vesk, generated from the definition the parser uses, into
// the directory named by the first argument; the second is where the companion program is
// installed, relative to vesk's directory. Run by the build; not installed.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "vesk/cli/grammar.hpp"
#include "vesk/cmdline/completion/completion.hpp"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: generate_completions <output directory> <companion directory>\n", stderr);
    return 2;
  }
  const std::filesystem::path directory = argv[1];
  vesk::cmdline::Definition definition(vesk::cli::program_word);
  vesk::cli::declare_top_level(definition.root());
  const std::string program(definition.root().word());
  const std::string companion_word = program + "-complete";
  const vesk::cmdline::Companion companion{companion_word, argv[2]};
  // Where each shell looks for the script of a program: the program's word, with the shell's
  // own prefix or extension.
  struct Output {
    std::string file;
    vesk::cmdline::Shell shell;
  };
  const Output outputs[] = {{program, vesk::cmdline::Shell::Bash},
                            {'_' + program, vesk::cmdline::Shell::Zsh},
                            {program + ".fish", vesk::cmdline::Shell::Fish},
                            {program + ".ps1", vesk::cmdline::Shell::PowerShell}};
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  for (const Output& output : outputs) {
    const std::string script =
        vesk::cmdline::completion_script(definition.root(), output.shell, companion);
    const std::filesystem::path path = directory / output.file;
    std::ofstream out(path, std::ios::binary);
    out << script;
    out.close();
    if (!out) {
      std::fprintf(stderr, "generate_completions: cannot write %s\n", path.string().c_str());
      return 1;
    }
  }
  return 0;
}
