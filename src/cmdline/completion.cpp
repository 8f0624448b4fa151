/*
 * Turns a command tree into a completion script for one shell. build_table flattens the tree into
 * numbered one-line records, and completion_script hands that table to the generator for the
 * chosen shell. The text helpers at the end fill script templates and quote strings for POSIX
 * shells.
 */
#include "vesk/cmdline/completion.hpp"

#include <deque>

#include "builtins.hpp"
#include "completion_table.hpp"
#include "describe.hpp"

namespace vesk::cmdline {

std::string completion_script(const Command& root, Shell shell) {
  const completion::Table table = completion::build_table(root);
  switch (shell) {
    case Shell::Bash:
      return completion::bash_script(table);
    case Shell::Zsh:
      return completion::zsh_script(table);
    case Shell::Fish:
      return completion::fish_script(table);
    case Shell::PowerShell:
      return completion::powershell_script(table);
  }
  // A shell value that matches no case yields an empty script.
  return {};
}

namespace completion {
namespace {

// A description on one line: control characters (line ends, tabs) become spaces, and runs of
// spaces one space, so that every record is one line and splits into fields exactly.
std::string one_line(std::string_view text) {
  // Leading spaces are dropped because nothing is added while `out` is empty, so "\tPrint  help\n"
  // becomes "Print help". Bytes from 0x80 up pass through, which keeps UTF-8 text whole.
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    const bool space = byte < 0x20 || byte == 0x7f || c == ' ';
    if (!space) {
      out += c;
    } else if (!out.empty() && out.back() != ' ') {
      out += ' ';
    }
  }
  while (!out.empty() && out.back() == ' ') {
    out.pop_back();
  }
  return out;
}

// Replaces each byte other than an ASCII letter or digit with an underscore: "my-tool" becomes
// "my_tool", and a two-byte UTF-8 character becomes two underscores.
std::string identifier_of(std::string_view word) {
  std::string out;
  for (const char c : word) {
    const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    out += keep ? c : '_';
  }
  return out;
}

// The kind is tested first, so the type of a flag is not consulted here.
std::string_view value_field(const Arg& arg) {
  if (arg.kind == ArgKind::Flag) {
    return "flag";
  }
  // What a value completes to belongs to its type's description.
  switch (arg.type->completion) {
    case Completion::FileNames:
      return "path";
    case Completion::Nothing:
      return "none";
  }
  return "none";
}

// The indices of the arguments that cannot be given together with `arg`: declared conflicts,
// whichever side declares them, and the other members of an exclusive group.
std::string excludes_field(const Command& command, const Arg& arg) {
  // Indices are positions in command.args(), the same numbers build_table writes for each
  // argument, as in "0,3". An empty list becomes "-" so that the field is still present when the
  // record is split on spaces.
  std::string out;
  const auto args = command.args();
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (excludes(command, arg, args[i])) {
      out += out.empty() ? "" : ",";
      out += std::to_string(i);
    }
  }
  return out.empty() ? "-" : out;
}

}  // namespace

// Walks the tree breadth first and numbers commands in the order they leave the queue. Children
// are numbered in the order they are queued, so both counts agree: with two subcommands under root
// 0, they become 1 and 2, and the first child of 1 becomes 3.
Table build_table(const Command& root) {
  Table table{.program = std::string(root.word()), .identifier = identifier_of(root.word())};
  std::deque<const Command*> pending{&root};
  std::size_t next_number = 1;
  for (std::size_t node = 0; !pending.empty(); ++node) {
    // Refers to the command itself rather than to the queue entry, so it stays valid after
    // pop_front.
    const Command& command = *pending.front();
    pending.pop_front();
    const std::string number = std::to_string(node);
    // Joins six fields with single spaces, such as "c 0 list 1 shown -", and keeps the description
    // apart because it may contain spaces.
    const auto add = [&](std::string_view kind, std::string_view word, std::string_view arg,
                         std::string_view value, std::string_view extra,
                         std::string_view description = {}) {
      table.records.push_back({std::string(kind) + ' ' + number + ' ' + std::string(word) + ' ' +
                                   std::string(arg) + ' ' + std::string(value) + ' ' +
                                   std::string(extra),
                               one_line(description)});
    };
    // One record for each spelling of an option (a run of typed pieces), the short one first.
    const auto add_spellings = [&](const Arg& arg, std::string_view index, std::string_view value,
                                   std::string_view excludes) {
      // Typed pieces gather here until another kind of token ends the spelling. The call after the
      // loop records a spelling that ends with the tokens, and the empty check makes an extra call
      // harmless.
      std::string spelling;
      const auto add_spelling = [&] {
        if (!spelling.empty()) {
          add("o", spelling, index, value, excludes, arg.help);
          spelling.clear();
        }
      };
      each_name_token(arg, true, [&](Mark mark, std::string_view text) {
        if (mark == Mark::Typed) {
          spelling += text;
        } else {
          add_spelling();
        }
      });
      add_spelling();
    };
    for (const Command* sub = command.first_subcommand(); sub != nullptr;
         sub = sub->next_sibling()) {
      // The number is fixed before the child is visited, so numbering and queueing must stay in
      // the same order for the link to reach the right node.
      const std::string child = std::to_string(next_number++);
      pending.push_back(sub);
      // A hidden subcommand is still recorded and queued, so its own arguments reach the table;
      // only its description is left out.
      const bool shown = !sub->is_hidden();
      add("c", sub->word(), child, shown ? "shown" : "hidden", "-",
          shown ? sub->about_text() : std::string_view());
      // Kept newest first: listed in the order of declaration.
      std::vector<std::string_view> aliases;
      for (const WordLink* alias = sub->aliases(); alias != nullptr; alias = alias->next) {
        aliases.push_back(alias->word);
      }
      for (auto alias = aliases.rbegin(); alias != aliases.rend(); ++alias) {
        // An alias carries the child's number, so it leads to the same node without being queued
        // again.
        add("c", *alias, child, "hidden", "-");
      }
    }
    if (command.has_subcommands()) {
      // The word "help" stands where a child number would be, since this subcommand has no node of
      // its own.
      add("c", builtins::help_command, "help", "shown", "-", builtins::help_command_about);
    }
    const auto args = command.args();
    for (std::size_t i = 0; i < args.size(); ++i) {
      const Arg& arg = args[i];
      const std::string index = std::to_string(i);
      if (arg.is_positional()) {
        // A positional has no spelling, so "-" fills that field, and the last field tells whether
        // it repeats instead of listing exclusions.
        add("p", "-", index, value_field(arg),
            arg.kind == ArgKind::TrailingList ? "list" : "single");
        continue;
      }
      add_spellings(arg, index, value_field(arg), excludes_field(command, arg));
    }
    // These options are not in command.args(), so they have no index for others to refer to and
    // "-" takes its place.
    for (const Arg& arg : built_in_options(command)) {
      add_spellings(arg, "-", "answer", "-");
    }
  }
  return table;
}

// Replaces the markers in one pass from left to right. Inserted text is not scanned again, so an
// "@ID@" inside the records stays as it is.
std::string fill(std::string_view template_text, const Table& table, std::string_view program,
                 std::string_view records) {
  std::string out;
  std::size_t at = 0;
  while (at < template_text.size()) {
    const std::size_t mark = template_text.find('@', at);
    if (mark == std::string_view::npos) {
      out += template_text.substr(at);
      break;
    }
    out += template_text.substr(at, mark - at);
    const std::string_view rest = template_text.substr(mark);
    if (rest.starts_with("@ID@")) {
      out += table.identifier;
      at = mark + 4;
    } else if (rest.starts_with("@NAME@")) {
      out += table.program;
      at = mark + 6;
    } else if (rest.starts_with("@PROGRAM@")) {
      out += program;
      at = mark + 9;
    } else if (rest.starts_with("@TABLE@")) {
      out += records;
      at = mark + 7;
    } else {
      // An unrecognised '@' is copied and the scan moves on by one character, so "@@ID@" gives "@"
      // followed by the identifier.
      out += '@';
      at = mark + 1;
    }
  }
  return out;
}

// In single quotes nothing is special but the single quote itself.
std::string posix_quoted(std::string_view text) {
  std::string out = "'";
  for (const char c : text) {
    // A quote closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
    out += c == '\'' ? std::string_view("'\\''") : std::string_view(&c, 1);
  }
  out += '\'';
  return out;
}

}  // namespace completion
}  // namespace vesk::cmdline
