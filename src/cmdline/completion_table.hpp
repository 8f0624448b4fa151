#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "vesk/cmdline/definition.hpp"

// The shared walk behind every completion script: the definition flattened into a table of
// records that each script carries as data, read by one fixed interpreter per shell. Keeping
// the logic out of the data means no text of the definition is ever shell code.
namespace vesk::cmdline::completion {

// Six fields separated by single spaces, then a description (possibly empty):
//   c NODE WORD CHILD shown|hidden -         a word that selects CHILD (`help` for the help
//                                            subcommand) where NODE expects a subcommand
//   o NODE SPELLING ARG VALUE EXCLUDES        an option; ARG is the argument's index (`-` for the
//                                            built-ins), VALUE one of flag, answer (help or
//                                            version: nothing follows), none, path; EXCLUDES
//                                            the comma-separated indices it conflicts with, or `-`
//   p NODE - ARG VALUE single|list            the next positional of NODE, in order
// Node 0 is the program itself; every command reachable by words has its own number.
struct Record {
  std::string fields;
  std::string description;

  // The record as a script carries it: the fields, then the description if there is one.
  std::string line() const { return description.empty() ? fields : fields + ' ' + description; }
};

struct Table {
  std::string program{};     // the program's word, as typed
  std::string identifier{};  // the program's word made usable in shell function names
  std::vector<Record> records{};
};

Table build_table(const Command& root);

// `template_text` with @ID@, @NAME@ (the program's word), @PROGRAM@ (as the shell must write
// it) and @TABLE@ replaced.
std::string fill(std::string_view template_text, const Table& table, std::string_view program,
                 std::string_view records);

// `text` in single quotes, as a POSIX shell (bash, zsh) reads it back unchanged.
std::string posix_quoted(std::string_view text);

std::string bash_script(const Table& table);
std::string zsh_script(const Table& table);
std::string fish_script(const Table& table);
std::string powershell_script(const Table& table);

}  // namespace vesk::cmdline::completion
