// Writes the completion scripts and the manual pages of notes, made from the grammar its parse
// matches: `generate_notes_files <scripts directory> <pages directory>`. Run by the build.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include <vesk/records/completion.hpp>
#include <vesk/records/manpages.hpp>

#include "notes.hpp"

namespace {

namespace cmdline = vesk::cmdline;
namespace records = vesk::records;

// What notes ends with, as vesk does.
constexpr cmdline::ExitStatus exit_statuses[] = {
    {"0",
     "Success: the record's text form, the help or the version was written to standard output."},
    {"1", "The output could not be written (a closed pipe, a full disk)."},
    {"2",
     "The command line was refused; the error is written to standard error. A bare notes or "
     "notes config also ends with 2, showing that command's help on standard error."},
    {"3", "Out of memory."},
};

// Replaces the whole file. Binary mode keeps line ends as they are in the text on every platform.
// A failed open is not tested separately: the stream stays in its failed state, the insertion does
// nothing, and the check after the flush reports it along with write errors.
bool write_file(const std::filesystem::path& path, std::string_view text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out.flush()) {
    std::fprintf(stderr, "generate_notes_files: cannot write %s\n", path.string().c_str());
    return false;
  }
  return true;
}

}  // namespace

// Returns 2 for a wrong argument count and 1 when a directory or file cannot be made; these are
// the generator's own statuses, apart from the table above that goes into the pages.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: generate_notes_files <scripts directory> <pages directory>\n", stderr);
    return 2;
  }
  const std::filesystem::path scripts = argv[1];
  const std::filesystem::path pages = argv[2];
  // Both directories are made, missing parents included, before any file is written. One that
  // already exists is no error, so the generator can be run again over its earlier output.
  for (const std::filesystem::path& directory : {scripts, pages}) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
      std::fprintf(stderr, "generate_notes_files: cannot make %s: %s\n", directory.string().c_str(),
                   error.message().c_str());
      return 1;
    }
  }

  // Beside notes, as in the build, or where an installed program would keep it.
  const cmdline::Companion companion{.word = "notes-complete",
                                     .from_program_directory = "../libexec/notes"};
  struct Script {
    std::string_view file;
    cmdline::Shell shell;
  };
  // The file names follow what each shell looks for: bash completion loads a file named after the
  // command, zsh a function file with a leading underscore, fish a .fish file.
  constexpr Script outputs[] = {{"notes", cmdline::Shell::Bash},
                                {"_notes", cmdline::Shell::Zsh},
                                {"notes.fish", cmdline::Shell::Fish},
                                {"notes.ps1", cmdline::Shell::PowerShell}};
  // The first failure ends the run; files already written stay in place.
  for (const Script& output : outputs) {
    if (!write_file(scripts / output.file,
                    records::completion_script<notes::Notes>(output.shell, companion))) {
      return 1;
    }
  }

  // The date is a constant and not read from the clock, so the pages do not change with the day of
  // the build.
  const cmdline::ManualSettings settings{.section = "1",
                                         .date = "2026-12-19",
                                         .source = "notes",
                                         .version = "0.1.0",
                                         .manual = "Notes Manual",
                                         .exit_statuses = exit_statuses};
  for (const cmdline::ManualPage& page : records::render_manual_pages<notes::Notes>(settings)) {
    // The suffix repeats the section given in the settings, so the two must change together.
    if (!write_file(pages / (page.name + ".1"), page.text)) {
      return 1;
    }
  }
  return 0;
}
