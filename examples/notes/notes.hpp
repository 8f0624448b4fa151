// The grammar of notes, a small program that keeps short notes, declared on the record layer
// alone: each subcommand is a record beside its fields, and the program's top level is a record
// too. The program, its completion companion and the generator of its scripts and pages all
// include this one header, so that what Tab offers and what the pages say is what notes accepts.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <vesk/records/parse_records.hpp>

namespace notes {

namespace records = vesk::records;

// When output is coloured.
enum class When { automatic, always, never };
inline constexpr records::ChoiceWord<When> when_words[] = {
    {"auto", When::automatic, "Only on a terminal"},
    {"always", When::always, "Always, even into a pipe or a file"},
    {"never", When::never, "Never"}};

// The order in which notes are listed.
enum class SortKey { created, priority, title };
inline constexpr records::ChoiceWord<SortKey> sort_words[] = {
    {"created", SortKey::created, "Oldest first"},
    {"priority", SortKey::priority, "Most urgent first"},
    {"title", SortKey::title, "In alphabetical order"}};

}  // namespace notes

template <>
struct vesk::records::ValueDescriptor<notes::When>
    : vesk::records::ChoiceOf<notes::When, notes::when_words> {
  static constexpr std::string_view name = "when";
};

template <>
struct vesk::records::ValueDescriptor<notes::SortKey>
    : vesk::records::ChoiceOf<notes::SortKey, notes::sort_words> {
  static constexpr std::string_view name = "key";
};

namespace notes {

// `notes config get` and `notes config set`: a level of subcommands of its own.
struct ConfigGet {
  std::string key;
  bool operator==(const ConfigGet&) const = default;
  static constexpr auto declaration() {
    using namespace records::declare;
    return command({"get", "Get", "Show the value of a setting"},
                   positional<"key">(&ConfigGet::key, {.help = "The setting's name"}));
  }
};

struct ConfigSet {
  std::string key;
  std::string value;
  bool operator==(const ConfigSet&) const = default;
  static constexpr auto declaration() {
    using namespace records::declare;
    return command({"set", "Set", "Change the value of a setting"},
                   positional<"key">(&ConfigSet::key, {.help = "The setting's name"}),
                   positional<"value">(&ConfigSet::value, {.help = "Its new value"}));
  }
};

struct ConfigCommands {
  using Variant = std::variant<ConfigGet, ConfigSet>;
  Variant value;
  bool operator==(const ConfigCommands&) const = default;
};

// The records of the subcommands stand outside their set: a record nested in it could not be
// made with the defaults of its fields (priority 3, sorted by creation) before the set is whole.
struct Add {
  std::string title;
  std::vector<std::string> tag;
  std::uint32_t priority = 3;
  bool operator==(const Add&) const = default;
  static constexpr auto declaration() {
    using namespace records::declare;
    return command(
        {"add", "Add", "Add a note"}, positional<"title">(&Add::title, {.help = "What it says"}),
        option<"tag">(&Add::tag, {.help = "Tag it; may be given again", .short_name = 't'}),
        option<"priority">(&Add::priority, {.help = "How urgent it is, from 1 to 5",
                                            .default_value = "3",
                                            .short_name = 'p',
                                            .check = records::range<1, 5>,
                                            .value_name = "N"}));
  }
};

struct List {
  std::vector<std::string> tag;
  std::optional<std::uint32_t> limit;
  SortKey sort = SortKey::created;
  bool reverse = false;
  bool operator==(const List&) const = default;
  static constexpr auto declaration() {
    using namespace records::declare;
    return command(
        {"list", "List", "List notes"},
        option<"tag">(&List::tag,
                      {.help = "Only notes with this tag; may be given again", .short_name = 't'}),
        option<"limit">(&List::limit, {.help = "Show at most this many",
                                       .check = records::satisfies<"the value must be at least 1">(
                                           [](std::uint32_t count) { return count >= 1; }),
                                       .value_name = "N"}),
        option<"sort">(&List::sort,
                       {.help = "The order", .default_value = "created", .value_name = "KEY"}),
        option<"reverse">(&List::reverse, {.help = "Reverse the order"}));
  }
};

struct Remove {
  std::vector<std::uint64_t> id;
  bool force = false;
  bool dry_run = false;
  bool operator==(const Remove&) const = default;
  static constexpr auto declaration() {
    using namespace records::declare;
    return command(
        {.word = "remove", .name = "Remove", .about = "Remove notes", .alias = "rm"},
        positional<"id">(&Remove::id, {.help = "The notes' numbers", .required = true}),
        option<"force">(&Remove::force, {.help = "Remove them without asking"}),
        option<"dry_run">(&Remove::dry_run, {.help = "Say what would be removed, and stop",
                                             .conflicts_with = "force"}));
  }
};

// Its field and the function that declares it share the name `command`, so the function is
// named in full.
struct Config {
  ConfigCommands command;
  bool operator==(const Config&) const = default;
  static constexpr auto declaration() {
    return records::declare::command({"config", "Config", "Show or change settings"},
                                     records::declare::subcommands<"command">(&Config::command));
  }
};

struct Exec {
  records::TextList command;
  bool operator==(const Exec&) const = default;
  static constexpr auto declaration() {
    return records::declare::command(
        {"exec", "Exec", "Run a command in the notes directory"},
        records::declare::positional<"command">(
            &Exec::command,
            {.help = "The command and its arguments, taken as they are", .required = true}));
  }
};

struct Commands {
  using Variant = std::variant<Add, List, Remove, Config, Exec>;
  Variant value;
  bool operator==(const Commands&) const = default;
};

// The program itself: its options, and the subcommand, which must be given.
struct Notes {
  records::Count verbose;
  When color = When::automatic;
  std::optional<std::filesystem::path> dir;
  Commands command;
  bool operator==(const Notes&) const = default;
  static constexpr auto declaration() {
    using namespace records::declare;
    return program(
        {.word = "notes",
         .name = "Notes",
         .about = "Keeps short notes",
         .version = "0.1.0",
         .footer = "Notes live in the current directory unless -C names another."},
        option<"verbose">(
            &Notes::verbose,
            {.help = "Say more; may be given again", .short_name = 'v', .global = true}),
        option<"color">(&Notes::color, {.help = "When to colour the output",
                                        .default_value = "auto",
                                        .bare_value = "always",
                                        .environment = "NOTES_COLOR",
                                        .global = true,
                                        .value_name = "WHEN"}),
        option<"dir">(&Notes::dir, {.help = "Keep the notes in this directory", .short_name = 'C'}),
        subcommands<"command">(&Notes::command));
  }
};

}  // namespace notes
