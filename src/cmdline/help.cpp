/*
 * Builds the plain text for a command: its help page, its usage line, the help of its help
 * subcommand and the rendering of a failure. Everything is appended to one string, and help and
 * failures write usage through the same function, so both show the same syntax. A help page
 * collects its rows first, measures them and only then writes its sections, since padding depends
 * on the widest name.
 */
#include "vesk/cmdline/help.hpp"

#include <algorithm>
#include <vector>

namespace vesk::cmdline {
namespace {

// Recurses to the topmost command before writing anything, so the words come out from the
// outermost inwards and only a command with a parent gets a space before it.
void append_path(std::string& out, const Command& command) {
  if (command.parent() != nullptr) {
    append_path(out, *command.parent());
    out += ' ';
  }
  out += command.word();
}

std::string_view value_name(const Arg& arg) {
  return arg.value_name.empty() ? arg.id : arg.value_name;
}

void append_positional(std::string& out, const Arg& arg) {
  const bool required = arg.required;
  out += required ? '<' : '[';
  out += value_name(arg);
  out += required ? '>' : ']';
  if (arg.kind == ArgKind::TrailingList) {
    out += "...";
  }
}

// Looks only at the command's own arguments: the -h and -V rows that render_help adds do not
// count, so a command with positionals alone shows no [OPTIONS].
bool has_options(const Command& command) {
  for (const Arg& arg : command.args()) {
    if (!arg.is_positional()) {
      return true;
    }
  }
  return false;
}

struct Row {
  std::string left;
  std::string right;
};

// The width must be at least the size of every left text that has a right one, because the
// unsigned subtraction below would otherwise wrap. With width 7 and left "add", 7 - 3 + 2 gives 6
// spaces, so 11 characters precede the right text, as they do after a name of 7.
void append_rows(std::string& out, std::string_view heading, const std::vector<Row>& rows,
                 std::size_t width) {
  if (rows.empty()) {
    return;
  }
  out += '\n';
  out += heading;
  out += ":\n";
  for (const Row& row : rows) {
    out += "  ";
    out += row.left;
    if (!row.right.empty()) {
      out.append(width - row.left.size() + 2, ' ');
      out += row.right;
    }
    out += '\n';
  }
}

std::string describe(const Arg& arg) {
  std::string text(arg.help);
  if (arg.has_default) {
    if (!text.empty()) {
      text += ' ';
    }
    text += "[default: ";
    text += arg.default_text;
    text += ']';
  }
  return text;
}

std::string option_left(const Arg& arg) {
  std::string left;
  if (arg.short_name != 0) {
    left += '-';
    left += arg.short_name;
    left += arg.long_name.empty() ? "" : ", ";
  } else {
    // Four spaces take the place of "-x, ", so that long names line up with or without a short
    // one.
    left += "    ";
  }
  if (!arg.long_name.empty()) {
    left += "--";
    left += arg.long_name;
  }
  if (arg.takes_value()) {
    left += " <";
    left += value_name(arg);
    left += '>';
  }
  return left;
}

}  // namespace

void append_usage(std::string& out, const Command& command) {
  append_path(out, command);
  if (has_options(command)) {
    out += " [OPTIONS]";
  }
  for (const Arg& arg : command.args()) {
    if (arg.is_positional()) {
      out += ' ';
      append_positional(out, arg);
    }
  }
  if (command.has_subcommands()) {
    out += command.is_subcommand_required() ? " <COMMAND>" : " [COMMAND]";
  }
}

std::string render_help(const Command& command) {
  std::string out;
  if (!command.about_text().empty()) {
    out += command.about_text();
    out += "\n\n";
  }
  out += "Usage: ";
  append_usage(out, command);
  out += '\n';

  std::vector<Row> commands;
  std::size_t command_width = 0;
  if (command.has_subcommands()) {
    for (const Command* sub = command.first_subcommand(); sub != nullptr;
         sub = sub->next_sibling()) {
      if (!sub->is_hidden()) {
        commands.push_back({std::string(sub->word()), std::string(sub->about_text())});
      }
    }
    // Added outside the loop, so the section appears even when every subcommand is hidden.
    commands.push_back({"help", std::string(help_command_about)});
    for (const Row& row : commands) {
      command_width = std::max(command_width, row.left.size());
    }
  }

  std::vector<Row> positionals;
  std::vector<Row> options;
  for (const Arg& arg : command.args()) {
    if (arg.is_positional()) {
      std::string left;
      append_positional(left, arg);
      positionals.push_back({std::move(left), describe(arg)});
    } else {
      options.push_back({option_left(arg), describe(arg)});
    }
  }
  options.push_back({"-h, --help", std::string(help_flag_about)});
  if (!command.version_text().empty()) {
    options.push_back({"-V, --version", std::string(version_flag_about)});
  }
  // Arguments and options share one width, so their descriptions start in the same column in both
  // sections.
  std::size_t arg_width = 0;
  for (const auto* rows : {&positionals, &options}) {
    for (const Row& row : *rows) {
      arg_width = std::max(arg_width, row.left.size());
    }
  }

  append_rows(out, "Commands", commands, command_width);
  append_rows(out, "Arguments", positionals, arg_width);
  append_rows(out, "Options", options, arg_width);
  return out;
}

std::string render_help_of_help(const Command& owner) {
  std::string out(help_command_about);
  out += "\n\nUsage: ";
  append_path(out, owner);
  out += " help [COMMAND]...\n\nArguments:\n  [COMMAND]...  Print help for the subcommand(s)\n";
  return out;
}

std::string display_name(const Arg& arg) {
  std::string out;
  if (arg.is_positional()) {
    append_positional(out, arg);
    return out;
  }
  // The short spelling is used only where there is no long one.
  if (arg.long_name.empty()) {
    out += '-';
    out += arg.short_name;
  } else {
    out += "--";
    out += arg.long_name;
  }
  if (arg.takes_value()) {
    out += " <";
    out += value_name(arg);
    out += '>';
  }
  return out;
}

void render_failure(Failure& failure, const Command& command, std::string_view tip) {
  constexpr std::string_view before = "error: ";
  constexpr std::string_view footer = "\n\nFor more information, try '--help'.\n";
  // Room for a usage line of ordinary length, so that the rendering is allocated once.
  constexpr std::size_t usage_room = 160;
  const std::string_view message = failure.message();
  std::string text;
  text.reserve(before.size() + message.size() + tip.size() + footer.size() + usage_room);
  text += before;
  text += message;
  text += '\n';
  if (!tip.empty()) {
    text += "\n  tip: ";
    text += tip;
    text += '\n';
  }
  text += "\nUsage: ";
  append_usage(text, command);
  text += footer;
  // The offset passed, 7, is where the message begins in the text, just past "error: ".
  failure.set_rendering(std::move(text), before.size());
}

Failure informational_failure(ErrorKind kind, std::string text) {
  // Strips every trailing newline, so a text ending in two loses both; the line end is handed to
  // render_as_is separately.
  while (!text.empty() && text.back() == '\n') {
    text.pop_back();
  }
  Failure failure(kind, std::move(text));
  failure.render_as_is("\n");
  return failure;
}

}  // namespace vesk::cmdline
