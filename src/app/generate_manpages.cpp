// Writes the manual pages of vesk, made from the same definition that the parser matches, into
// a directory: `generate_manpages <directory> <date>`. Pages of commands that no longer have one
// are removed from it.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "vesk/cli/grammar.hpp"
#include "vesk/cmdline/manpages/manpage.hpp"

namespace {

// What the vesk executable ends with.
constexpr vesk::cmdline::ExitStatus exit_statuses[] = {
    {"0",
     "Success: the record's text form, the help or the version was written to standard output."},
    {"1", "The output could not be written (a closed pipe, a full disk)."},
    {"2",
     "The command line was refused; the error is written to standard error. A bare vesk or vesk "
     "live also ends with 2, showing that command's help on standard error."},
    {"3", "Out of memory."},
};

// Serves both as the section given to the renderer and, after a dot, as the file extension, so "1"
// yields names ending in ".1".
constexpr std::string_view section = "1";

// Returns 0 once every page is written and 1 at the first page that fails. Directory operations
// use the throwing overloads, so their errors leave as filesystem_error for main to report.
int write_pages(const std::filesystem::path& directory, std::string_view date) {
  vesk::cmdline::Definition definition(vesk::cli::program_word);
  vesk::cli::declare_top_level(definition.root());
  const vesk::cmdline::ManualSettings settings{.section = section,
                                               .date = date,
                                               .source = definition.root().word(),
                                               .version = definition.root().version_text(),
                                               .manual = "Vesk Manual",
                                               .exit_statuses = exit_statuses};

  std::filesystem::create_directories(directory);
  std::string extension = ".";
  extension += section;
  // Clears old pages before writing new ones, since the other order would delete the fresh output.
  // The match is on extension alone: any "x.1" here goes, whoever made it, while "x.txt" stays.
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    if (entry.path().extension() == extension) {
      std::filesystem::remove(entry.path());
    }
  }
  for (const vesk::cmdline::ManualPage& page :
       vesk::cmdline::render_manual_pages(definition.root(), settings)) {
    const std::filesystem::path path = directory / (page.name + extension);
    std::ofstream out(path, std::ios::binary);
    out << page.text;
    // Flushing first pushes buffered text out, so a full disk shows up in this test; a failed open
    // does too, as the stream's error state persists. Pages already written stay in place.
    if (!out.flush()) {
      std::fprintf(stderr, "generate_manpages: cannot write %s\n", path.string().c_str());
      return 1;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: generate_manpages <directory> <date>\n", stderr);
    return 2;
  }
  // Catches what the directory calls throw; a page that cannot be written comes back as a status
  // instead.
  try {
    return write_pages(argv[1], argv[2]);
  } catch (const std::filesystem::filesystem_error& error) {
    std::fprintf(stderr, "generate_manpages: %s\n", error.what());
    return 1;
  }
}
