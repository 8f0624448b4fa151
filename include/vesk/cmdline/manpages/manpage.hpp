#pragma once

#include "vesk/export.hpp"

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "vesk/cmdline/definition/definition.hpp"

namespace vesk::cmdline {

// One line of an EXIT STATUS section: "0" and what it means.
struct ExitStatus {
  std::string_view status{};
  std::string_view meaning{};
};

// What a manual page says that the definition does not know.
struct ManualSettings {
  std::string_view section = "1";
  // Fixed for a version, so that the same definition always gives the same pages.
  std::string_view date{};
  std::string_view source{};   // the product the pages belong to, shown in the footer
  std::string_view version{};  // shown after the source
  std::string_view manual{};   // the title of the manual, shown in the header
  // Shown on every page: each command ends the program.
  std::span<const ExitStatus> exit_statuses{};
};

struct ManualPage {
  std::string name;  // the command's path joined by '-': "tool-remote-add"
  std::string text;  // man(7) source
};

// The page of one command: NAME with its whole about text on one source line, SYNOPSIS, its
// visible subcommands, its arguments (value name, help, and where it says something: required,
// environment variable, default, bare value, repeating, conflicts), the built-in options, the
// global options of the commands above, EXIT STATUS, ENVIRONMENT (the variables of the arguments
// it accepts), NOTES (its footer) and SEE ALSO naming the pages above it.
VESK_API std::string render_manual_page(const Command& command, const ManualSettings& settings);

// The page of `root` and of every visible command below it, in declaration order. A hidden
// command gets no page and is named on none, nor is anything below it.
VESK_API std::vector<ManualPage> render_manual_pages(const Command& root,
                                                     const ManualSettings& settings);

// A text as roff input that shows exactly that text: backslashes, quotes, the dashes of option
// names, a leading '.' or '\'' and characters outside ASCII are escaped; each line break of the
// text becomes a break on the page.
VESK_API std::string roff_escape(std::string_view text);

}  // namespace vesk::cmdline
