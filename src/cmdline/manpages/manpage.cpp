#include "vesk/cmdline/manpages/manpage.hpp"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>

#include "definition/builtins.hpp"
#include "help/describe.hpp"
#include "manpages/roff.hpp"
#include "text/text.hpp"
#include "vesk/cmdline/help/help.hpp"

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
  text::append(out, '(');
  append_escaped(out, settings.section);
  text::append(out, ')');
}

// Typed words in bold, each run of typed pieces as one word, placeholders in italics.
class Marked {
 public:
  explicit Marked(std::string& out) : out_(out) {}

  void operator()(Mark mark, std::string_view piece) {
    if (mark == Mark::Typed) {
      typed_ += piece;
      return;
    }
    finish();
    if (mark == Mark::Placeholder) {
      append_italic(out_, piece);
    } else {
      text::append(out_, piece);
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
  text::append(out, '\n');
}

// A page tells every fact of an argument, a sentence each.
std::string facts_text(const ArgumentFacts& facts) {
  std::string out;
  const auto sentence = [&out](std::string_view said) {
    text::append(out, out.empty() ? "" : " ");
    text::append(out, said);
  };
  const auto bold_fact = [&](std::string_view label, std::optional<std::string_view> value) {
    if (value) {
      sentence(label);
      append_bold(out, *value);
      text::append(out, '.');
    }
  };
  if (facts.required) {
    sentence("Required.");
  }
  if (!facts.choices.empty()) {
    sentence("Possible values: ");
    for (const Choice& choice : facts.choices) {
      append_bold(out, choice.word);
      text::append(out, &choice == &facts.choices.back() ? "." : ", ");
    }
  }
  bold_fact("Environment: ", facts.environment);
  bold_fact("Default: ", facts.default_value);
  bold_fact("Given bare: ", facts.bare_value);
  switch (facts.gathers) {
    case Gathers::remaining_words:
      sentence("Takes every remaining word.");
      break;
    case Gathers::remaining_positionals:
      sentence("Takes every remaining word that is not an option.");
      break;
    case Gathers::every_value:
      sentence("May be given more than once; each value is kept.");
      break;
    case Gathers::times_given:
      sentence("May be given more than once; each time is counted.");
      break;
    case Gathers::nothing:
      break;
  }
  for (const Arg* other : facts.excluded) {
    if (other == facts.excluded.front()) {
      sentence("Cannot be used with ");
    } else {
      text::append(out, ", ");
    }
    append_name(out, *other);
  }
  if (!facts.excluded.empty()) {
    text::append(out, '.');
  }
  return out;
}

void append_tagged_paragraph_head(std::string& out) {
  text::append(out, ".TP\n");
}

void append_argument(std::string& out, const Command& command, const Arg& arg) {
  append_tagged_paragraph_head(out);
  append_name(out, arg);
  text::append(out, '\n');
  const std::string facts = facts_text(facts_of(command, arg));
  if (!arg.help.empty()) {
    append_escaped(out, arg.help);
    text::append(out, facts.empty() ? "\n" : "\n.br\n");
  }
  if (!facts.empty()) {
    text::append(out, facts);
    text::append(out, '\n');
  }
}

// A built-in option is told by its name and what it does: it has no facts to state.
void append_built_in_option(std::string& out, const Arg& arg) {
  append_tagged_paragraph_head(out);
  append_name(out, arg);
  text::append(out, '\n');
  append_escaped(out, arg.help);
  text::append(out, '\n');
}

void append_commands(std::string& out, const Command& command, const ManualSettings& settings) {
  text::append(out, ".SH COMMANDS\n");
  for (const Command& sub : VisibleSubcommands(command)) {
    append_tagged_paragraph_head(out);
    append_page_reference(out, sub, settings);
    text::append(out, '\n');
    if (!sub.about_text().empty()) {
      append_escaped(out, sub.about_text());
      text::append(out, '\n');
    }
  }
  append_tagged_paragraph_head(out);
  Marked marked(out);
  marked(Mark::Typed, command_path(command, ' '));
  each_help_command_usage_token(marked);
  marked.finish();
  text::append(out, '\n');
  append_escaped(out, builtins::help_command_about);
  text::append(out, '\n');
}

void append_arguments(std::string& out, const Command& command) {
  bool any = false;
  for (const Arg& arg : command.args()) {
    if (arg.is_positional()) {
      text::append(out, any ? "" : ".SH ARGUMENTS\n");
      any = true;
      append_argument(out, command, arg);
    }
  }
}

void append_options(std::string& out, const Command& command) {
  text::append(out, ".SH OPTIONS\n");
  for (const Arg& arg : command.args()) {
    if (!arg.is_positional()) {
      append_argument(out, command, arg);
    }
  }
  for (const Arg& arg : built_in_options(command)) {
    append_built_in_option(out, arg);
  }
}

// The global options of the commands above, which this command accepts too; each is told as on
// the page of the command that declares it.
void append_global_options(std::string& out, const Command& command) {
  bool any = false;
  each_inherited_global(command, [&](const Command& declaring, const Arg& arg) {
    text::append(out, any ? "" : ".SH GLOBAL OPTIONS\n");
    any = true;
    append_argument(out, declaring, arg);
  });
}

// The variables that stand in for the arguments this command accepts, its own and the global
// ones from above, each with the argument it stands in for.
void append_environment(std::string& out, const Command& command) {
  bool any = false;
  const auto variable_of = [&](const Arg& arg) {
    if (arg.environment.empty()) {
      return;
    }
    text::append(out, any ? "" : ".SH ENVIRONMENT\n");
    any = true;
    append_tagged_paragraph_head(out);
    append_bold(out, arg.environment);
    text::append(out, "\nStands in for ");
    append_name(out, arg);
    text::append(out, " where it is not given.\n");
  };
  for (const Arg& arg : command.args()) {
    variable_of(arg);
  }
  each_inherited_global(command, [&](const Command&, const Arg& arg) { variable_of(arg); });
}

// The footer, which help shows after the options, as a section of its own after them too:
// NOTES is where manual pages put what is said after the options and before SEE ALSO, and the
// page has no DESCRIPTION to end, its about being in NAME. Paragraphs are parted by blank lines.
void append_notes(std::string& out, std::string_view footer) {
  if (footer.empty()) {
    return;
  }
  text::append(out, ".SH NOTES\n");
  bool first = true;
  while (!footer.empty()) {
    std::size_t end = footer.find("\n\n");
    const std::string_view paragraph = footer.substr(0, end);
    footer.remove_prefix(end == std::string_view::npos ? footer.size() : end + 2);
    if (paragraph.find_first_not_of(" \n") == std::string_view::npos) {
      continue;
    }
    text::append(out, first ? "" : ".PP\n");
    first = false;
    append_escaped(out, paragraph);
    text::append(out, '\n');
  }
}

void append_exit_statuses(std::string& out, std::span<const ExitStatus> statuses) {
  if (statuses.empty()) {
    return;
  }
  text::append(out, ".SH EXIT STATUS\n");
  for (const ExitStatus& status : statuses) {
    append_tagged_paragraph_head(out);
    append_bold(out, status.status);
    text::append(out, '\n');
    append_escaped(out, status.meaning);
    text::append(out, '\n');
  }
}

void append_see_also(std::string& out, const Command& command, const ManualSettings& settings) {
  std::vector<const Command*> above = path_of(command);
  above.pop_back();
  if (above.empty()) {
    return;
  }
  text::append(out, ".SH SEE ALSO\n");
  for (std::size_t i = 0; i < above.size(); ++i) {
    append_page_reference(out, *above[i], settings);
    text::append(out, i + 1 < above.size() ? ",\n" : "\n");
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
  text::append(out, ".TH");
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
  text::append(out, '\n');
}

}  // namespace

std::string render_manual_page(const Command& command, const ManualSettings& settings) {
  std::string out;
  append_title(out, command, settings);
  // Words such as paths and identifiers read badly when hyphenated or spread out to fill a line.
  text::append(out, ".nh\n.ad l\n.SH NAME\n");
  append_escaped(out, command_path(command, '-'), Hyphens::Typed);
  if (!command.about_text().empty()) {
    text::append(out, " \\- ");
    append_escaped(out, command.about_text());
  }
  // The about text is the whole description: NAME holds it, and a DESCRIPTION would repeat it.
  text::append(out, "\n.SH SYNOPSIS\n");
  append_synopsis(out, command);
  if (command.has_subcommands()) {
    append_commands(out, command, settings);
  }
  append_arguments(out, command);
  append_options(out, command);
  append_global_options(out, command);
  append_exit_statuses(out, settings.exit_statuses);
  append_environment(out, command);
  append_notes(out, command.footer_text());
  append_see_also(out, command, settings);
  return roff::with_short_lines(out);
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
    for (const Command& sub : VisibleSubcommands(command)) {
      pending.push_back(&sub);
    }
    std::reverse(pending.begin() + static_cast<std::ptrdiff_t>(first), pending.end());
  }
  return pages;
}

}  // namespace vesk::cmdline
