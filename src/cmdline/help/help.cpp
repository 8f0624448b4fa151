#include "vesk/cmdline/help/help.hpp"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "definition/builtins.hpp"
#include "help/describe.hpp"
#include "help/layout.hpp"
#include "text/text.hpp"

namespace vesk::cmdline {

namespace {

struct Row {
  std::string left;
  std::string right;
};

// Text beside its name starts in the column after the widest name of its section. Texts that do
// not fit there on one line wrap beside the names when the room there is at least half the width
// and takes every word of the section; otherwise every text of the section goes on the lines
// below its name, indented by this much, so that a section reads one way throughout.
constexpr std::size_t text_below_indent = 10;

std::size_t widest_word(std::string_view text) {
  std::size_t widest = 0;
  while (!text.empty()) {
    const std::size_t word_end = std::min(text.find(' '), text.size());
    widest = std::max(widest, layout::columns(text.substr(0, word_end)));
    text.remove_prefix(std::min(word_end + 1, text.size()));
  }
  return widest;
}

bool fits_beside(const std::vector<Row>& rows, std::size_t room, std::size_t width) {
  const bool each_on_one_line = std::all_of(rows.begin(), rows.end(), [room](const Row& row) {
    return layout::columns(row.right) <= room;
  });
  const bool wraps_beside =
      room >= width / 2 && std::all_of(rows.begin(), rows.end(), [room](const Row& row) {
        return widest_word(row.right) <= room;
      });
  return each_on_one_line || wraps_beside;
}

void append_rows(std::string& out, std::string_view heading, const std::vector<Row>& rows,
                 std::size_t name_width, std::size_t width) {
  if (rows.empty()) {
    return;
  }
  text::append(out, '\n');
  text::append(out, heading);
  text::append(out, ":\n");
  const std::size_t text_column = 2 + name_width + 2;
  const std::size_t room = width > text_column ? width - text_column : 0;
  const bool beside = width == 0 || fits_beside(rows, room, width);
  for (const Row& row : rows) {
    text::append(out, "  ");
    text::append(out, row.left);
    if (!row.right.empty()) {
      if (beside) {
        out.append(text_column - 2 - layout::columns(row.left), ' ');
        layout::append_wrapped(out, row.right, width, text_column, text_column);
      } else {
        text::append(out, '\n');
        out.append(text_below_indent, ' ');
        layout::append_wrapped(out, row.right, width, text_below_indent, text_below_indent);
      }
    }
    text::append(out, '\n');
  }
}

std::size_t widest_name(std::initializer_list<const std::vector<Row>*> sections) {
  std::size_t widest = 0;
  for (const auto* rows : sections) {
    for (const Row& row : *rows) {
      widest = std::max(widest, layout::columns(row.left));
    }
  }
  return widest;
}

// "Usage: " and the usage line, its continuations aligned under the usage.
void append_usage_line(std::string& out, std::string_view usage, std::size_t width) {
  constexpr std::string_view label = "Usage: ";
  text::append(out, label);
  layout::append_wrapped(out, usage, width, label.size(), label.size());
  text::append(out, '\n');
}

// Help is read at a glance: of the facts of an argument it tells, in brackets, the words its
// value chooses among, if it does, then where the value may come from when the argument is not
// given, the environment variable, then the default; a manual page tells them all.
std::string describe(const Arg& arg, const ArgumentFacts& facts) {
  std::string described(arg.help);
  const auto open_bracket = [&described](std::string_view label) {
    if (!described.empty()) {
      text::append(described, ' ');
    }
    text::append(described, label);
  };
  const auto bracket = [&](std::string_view label, std::optional<std::string_view> value) {
    if (!value) {
      return;
    }
    open_bracket(label);
    text::append(described, *value);
    text::append(described, ']');
  };
  if (!facts.choices.empty()) {
    open_bracket("[possible values: ");
    for (const Choice& choice : facts.choices) {
      text::append(described, choice.word);
      text::append(described, &choice == &facts.choices.back() ? "]" : ", ");
    }
  }
  bracket("[env: ", facts.environment);
  bracket("[default: ", facts.default_value);
  return described;
}

// Help has no markup: every piece is written as it is.
struct AppendTo {
  std::string& out;
  void operator()(Mark, std::string_view piece) const { text::append(out, piece); }
};

std::string name_of(const Arg& arg, bool both_spellings) {
  std::string name;
  each_name_token(arg, both_spellings, AppendTo{name});
  return name;
}

// Long names line up under each other, whether or not a short name comes first.
std::string option_left(const Arg& arg) {
  std::string left = arg.short_name != 0 ? "" : "    ";
  each_name_token(arg, true, AppendTo{left});
  return left;
}

}  // namespace

void append_usage(std::string& out, const Command& command) {
  append_command_path(out, command, ' ');
  each_usage_token(command, AppendTo{out});
}

std::string render_help(const Command& command, const RenderOptions& options) {
  std::string out;
  if (!command.about_text().empty()) {
    layout::append_wrapped(out, command.about_text(), options.width, 0, 0);
    text::append(out, "\n\n");
  }
  std::string usage;
  append_usage(usage, command);
  append_usage_line(out, usage, options.width);

  std::vector<Row> commands;
  if (command.has_subcommands()) {
    for (const Command& sub : VisibleSubcommands(command)) {
      commands.push_back({std::string(sub.word()), std::string(sub.about_text())});
    }
    commands.push_back(
        {std::string(builtins::help_command), std::string(builtins::help_command_about)});
  }

  std::vector<Row> positionals;
  std::vector<Row> option_rows;
  for (const Arg& arg : command.args()) {
    if (arg.is_positional()) {
      positionals.push_back({name_of(arg, true), describe(arg, facts_of(command, arg))});
    } else {
      option_rows.push_back({option_left(arg), describe(arg, facts_of(command, arg))});
    }
  }
  for (const Arg& arg : built_in_options(command)) {
    option_rows.push_back({option_left(arg), describe(arg, {})});
  }
  std::vector<Row> global_rows;
  each_inherited_global(command, [&global_rows](const Command& declaring, const Arg& arg) {
    global_rows.push_back({option_left(arg), describe(arg, facts_of(declaring, arg))});
  });
  const std::size_t arg_width = widest_name({&positionals, &option_rows, &global_rows});

  append_rows(out, "Commands", commands, widest_name({&commands}), options.width);
  append_rows(out, "Arguments", positionals, arg_width, options.width);
  append_rows(out, "Options", option_rows, arg_width, options.width);
  // The options of the commands above that are accepted here too, apart from this command's
  // own: "global" is the word a user meets for options such as `--verbose` that are accepted
  // wherever on the line they stand, and the section says where they come from.
  append_rows(out, "Global options", global_rows, arg_width, options.width);
  if (!command.footer_text().empty()) {
    text::append(out, '\n');
    layout::append_wrapped(out, command.footer_text(), options.width, 0, 0);
    text::append(out, '\n');
  }
  return out;
}

std::string render_help_of_help(const Command& owner, const RenderOptions& options) {
  std::string out;
  layout::append_wrapped(out, builtins::help_command_about, options.width, 0, 0);
  text::append(out, "\n\n");
  std::string usage;
  append_command_path(usage, owner, ' ');
  each_help_command_usage_token(AppendTo{usage});
  append_usage_line(out, usage, options.width);
  std::string argument;
  each_help_command_argument_token(AppendTo{argument});
  const std::vector<Row> arguments = {
      {std::move(argument), std::string(builtins::help_command_argument_about)}};
  append_rows(out, "Arguments", arguments, widest_name({&arguments}), options.width);
  return out;
}

std::string display_name(const Arg& arg) {
  return name_of(arg, false);
}

}  // namespace vesk::cmdline
