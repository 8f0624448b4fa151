#include "vesk/cmdline/manpage.hpp"

#include <algorithm>
#include <cstddef>

#include "builtins.hpp"
#include "describe.hpp"
#include "roff.hpp"
#include "vesk/cmdline/help.hpp"

namespace vesk::cmdline {
namespace {

using roff::append_bold;
using roff::append_escaped;
using roff::append_italic;
using roff::append_quoted_argument;
using roff::Hyphens;

std::vector<const Command*> path_of(const Command& command) {
  std::vector<const Command*> path;
  for (const Command* at = &command; at != nullptr; at = at->parent()) {
    path.push_back(at);
  }
  std::reverse(path.begin(), path.end());
  return path;
}

void append_page_reference(std::string& out, const Command& command,
                           const ManualSettings& settings) {
  append_bold(out, command_path(command, '-'));
  out += '(';
  append_escaped(out, settings.section);
  out += ')';
}

// Typed words in bold, each run of typed pieces as one word, placeholders in italics.
class Marked {
 public:
  explicit Marked(std::string& out) : out_(out) {}

  void operator()(Mark mark, std::string_view text) {
    if (mark == Mark::Typed) {
      typed_ += text;
      return;
    }
    finish();
    if (mark == Mark::Placeholder) {
      append_italic(out_, text);
    } else {
      out_ += text;
    }
  }

  // Writes the typed word still being gathered.
  void finish() {
    if (!typed_.empty()) {
      append_bold(out_, typed_);
      typed_.clear();
    }
  }

 private:
  std::string& out_;
  std::string typed_;
};

void append_name(std::string& out, const Arg& arg) {
  Marked marked(out);
  each_name_token(arg, true, marked);
  marked.finish();
}

void append_synopsis(std::string& out, const Command& command) {
  Marked marked(out);
  marked(Mark::Typed, command_path(command, ' '));
  each_usage_token(command, marked);
  marked.finish();
  out += '\n';
}

std::vector<const Arg*> conflicts_of(const Command& command, const Arg& arg) {
  std::vector<const Arg*> found;
  for (const Arg& other : command.args()) {
    if (excludes(command, arg, other)) {
      found.push_back(&other);
    }
  }
  return found;
}

// What is worth saying of an argument beyond its help: that it is required, its default,
// that it takes the remaining words and what it cannot be given with. Nothing for an argument
// that may simply be left out.
std::string facts_of(const Command& command, const Arg& arg) {
  std::string facts;
  const auto sentence = [&facts](std::string_view text) {
    facts += facts.empty() ? "" : " ";
    facts += text;
  };
  if (arg.required) {
    sentence("Required.");
  }
  if (arg.has_default) {
    sentence("Default: ");
    append_bold(facts, arg.default_text);
    facts += '.';
  }
  if (arg.kind == ArgKind::TrailingList) {
    sentence("Takes every remaining word.");
  }
  const std::vector<const Arg*> conflicts = conflicts_of(command, arg);
  if (!conflicts.empty()) {
    sentence("Cannot be used with ");
    for (std::size_t i = 0; i < conflicts.size(); ++i) {
      facts += i == 0 ? "" : ", ";
      append_name(facts, *conflicts[i]);
    }
    facts += '.';
  }
  return facts;
}

void append_tagged_paragraph_head(std::string& out) {
  out += ".TP\n";
}

void append_argument(std::string& out, const Command& command, const Arg& arg) {
  append_tagged_paragraph_head(out);
  append_name(out, arg);
  out += '\n';
  const std::string facts = facts_of(command, arg);
  if (!arg.help.empty()) {
    append_escaped(out, arg.help);
    out += facts.empty() ? "\n" : "\n.br\n";
  }
  if (!facts.empty()) {
    out += facts;
    out += '\n';
  }
}

// A built-in option is told by its name and what it does: it has no facts to state.
void append_built_in_option(std::string& out, const Arg& arg) {
  append_tagged_paragraph_head(out);
  append_name(out, arg);
  out += '\n';
  append_escaped(out, arg.help);
  out += '\n';
}

void append_commands(std::string& out, const Command& command, const ManualSettings& settings) {
  out += ".SH COMMANDS\n";
  for (const Command* sub = command.first_subcommand(); sub != nullptr; sub = sub->next_sibling()) {
    if (sub->is_hidden()) {
      continue;
    }
    append_tagged_paragraph_head(out);
    append_page_reference(out, *sub, settings);
    out += '\n';
    if (!sub->about_text().empty()) {
      append_escaped(out, sub->about_text());
      out += '\n';
    }
  }
  append_tagged_paragraph_head(out);
  Marked marked(out);
  marked(Mark::Typed, command_path(command, ' '));
  each_help_command_usage_token(marked);
  marked.finish();
  out += '\n';
  append_escaped(out, builtins::help_command_about);
  out += '\n';
}

void append_arguments(std::string& out, const Command& command) {
  bool any = false;
  for (const Arg& arg : command.args()) {
    if (arg.is_positional()) {
      out += any ? "" : ".SH ARGUMENTS\n";
      any = true;
      append_argument(out, command, arg);
    }
  }
}

void append_options(std::string& out, const Command& command) {
  out += ".SH OPTIONS\n";
  for (const Arg& arg : command.args()) {
    if (!arg.is_positional()) {
      append_argument(out, command, arg);
    }
  }
  for (const Arg& arg : built_in_options(command)) {
    append_built_in_option(out, arg);
  }
}

void append_exit_statuses(std::string& out, std::span<const ExitStatus> statuses) {
  if (statuses.empty()) {
    return;
  }
  out += ".SH EXIT STATUS\n";
  for (const ExitStatus& status : statuses) {
    append_tagged_paragraph_head(out);
    append_bold(out, status.status);
    out += '\n';
    append_escaped(out, status.meaning);
    out += '\n';
  }
}

void append_see_also(std::string& out, const Command& command, const ManualSettings& settings) {
  std::vector<const Command*> above = path_of(command);
  above.pop_back();
  if (above.empty()) {
    return;
  }
  out += ".SH SEE ALSO\n";
  for (std::size_t i = 0; i < above.size(); ++i) {
    append_page_reference(out, *above[i], settings);
    out += i + 1 < above.size() ? ",\n" : "\n";
  }
}

std::string upper_case(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 'a' + 'A');
    }
  }
  return upper;
}

void append_title(std::string& out, const Command& command, const ManualSettings& settings) {
  out += ".TH";
  append_quoted_argument(out, upper_case(command_path(command, '-')), Hyphens::Typed);
  append_quoted_argument(out, settings.section, Hyphens::Typed);
  append_quoted_argument(out, settings.date, Hyphens::Prose);
  std::string source(settings.source);
  if (!settings.version.empty()) {
    source += source.empty() ? "" : " ";
    source += settings.version;
  }
  append_quoted_argument(out, source, Hyphens::Prose);
  append_quoted_argument(out, settings.manual, Hyphens::Prose);
  out += '\n';
}

// Text lines are broken at spaces to keep roff input short; a formatter fills them again. A part
// that begins with '.' after the break is guarded, as it would otherwise be a request. The line
// of the NAME section stays whole: the tools that index pages (lexgrog, for whatis and apropos)
// read it as it stands, and would join a break before an escape to the word before it.
std::string with_short_lines(std::string_view page) {
  constexpr std::size_t width = 80;
  std::string out;
  out.reserve(page.size() + page.size() / width * 4);
  while (!page.empty()) {
    const std::size_t end = std::min(page.find('\n'), page.size());
    std::string_view line = page.substr(0, end);
    page.remove_prefix(std::min(end + 1, page.size()));
    const bool name_line = out.ends_with(".SH NAME\n");
    if (!line.starts_with('.') && !name_line) {
      while (line.size() > width) {
        std::size_t cut = line.rfind(' ', width);
        if (cut == std::string_view::npos || cut == 0) {
          cut = line.find(' ', width);
        }
        if (cut == std::string_view::npos) {
          break;
        }
        out += line.substr(0, line.find_last_not_of(' ', cut) + 1);
        out += '\n';
        line.remove_prefix(std::min(line.find_first_not_of(' ', cut), line.size()));
        if (line.starts_with('.')) {
          out += "\\&";
        }
      }
    }
    out += line;
    out += '\n';
  }
  return out;
}

}  // namespace

std::string render_manual_page(const Command& command, const ManualSettings& settings) {
  std::string out;
  append_title(out, command, settings);
  // Words such as paths and identifiers read badly when hyphenated or spread out to fill a line.
  out += ".nh\n.ad l\n.SH NAME\n";
  append_escaped(out, command_path(command, '-'), Hyphens::Typed);
  if (!command.about_text().empty()) {
    out += " \\- ";
    append_escaped(out, command.about_text());
  }
  // The about text is the whole description: NAME holds it, and a DESCRIPTION would repeat it.
  out += "\n.SH SYNOPSIS\n";
  append_synopsis(out, command);
  if (command.has_subcommands()) {
    append_commands(out, command, settings);
  }
  append_arguments(out, command);
  append_options(out, command);
  append_exit_statuses(out, settings.exit_statuses);
  append_see_also(out, command, settings);
  return with_short_lines(out);
}

std::vector<ManualPage> render_manual_pages(const Command& root, const ManualSettings& settings) {
  // Depth first, in declaration order, without recursion: no nesting overflows the stack.
  std::vector<ManualPage> pages;
  std::vector<const Command*> pending{&root};
  while (!pending.empty()) {
    const Command& command = *pending.back();
    pending.pop_back();
    pages.push_back({command_path(command, '-'), render_manual_page(command, settings)});
    const std::size_t first = pending.size();
    for (const Command* sub = command.first_subcommand(); sub != nullptr;
         sub = sub->next_sibling()) {
      if (!sub->is_hidden()) {
        pending.push_back(sub);
      }
    }
    std::reverse(pending.begin() + static_cast<std::ptrdiff_t>(first), pending.end());
  }
  return pages;
}

}  // namespace vesk::cmdline
