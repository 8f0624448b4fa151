#include "vesk/cli/grammar.hpp"

#include "vesk/cli/commands.hpp"

namespace vesk::cli {
namespace {

inline constexpr std::string_view program_about = "Vesk messaging for Claude Code";
inline constexpr std::string_view program_version = "1.10.16";

template <class Value>
struct ArgumentShape;

template <>
struct ArgumentShape<std::string> {
  static constexpr auto type = cmdline::ValueType::Text;
  static constexpr auto kind = cmdline::ArgKind::Single;
  static constexpr bool optional = false;
};
template <>
struct ArgumentShape<OptionalText> : ArgumentShape<std::string> {
  static constexpr bool optional = true;
};
template <>
struct ArgumentShape<bool> {
  static constexpr auto type = cmdline::ValueType::Flag;
  static constexpr auto kind = cmdline::ArgKind::Flag;
  static constexpr bool optional = true;
};
template <>
struct ArgumentShape<std::uint64_t> {
  static constexpr auto type = cmdline::ValueType::Unsigned64;
  static constexpr auto kind = cmdline::ArgKind::Single;
  static constexpr bool optional = false;
};
template <>
struct ArgumentShape<OptionalNumber> : ArgumentShape<std::uint64_t> {
  static constexpr bool optional = true;
};
template <>
struct ArgumentShape<std::uint32_t> {
  static constexpr auto type = cmdline::ValueType::Unsigned32;
  static constexpr auto kind = cmdline::ArgKind::Single;
  static constexpr bool optional = false;
};
template <>
struct ArgumentShape<std::optional<std::filesystem::path>> {
  static constexpr auto type = cmdline::ValueType::Path;
  static constexpr auto kind = cmdline::ArgKind::Single;
  static constexpr bool optional = true;
};
template <>
struct ArgumentShape<TextList> {
  static constexpr auto type = cmdline::ValueType::Text;
  static constexpr auto kind = cmdline::ArgKind::TrailingList;
  static constexpr bool optional = true;
};

template <class Field>
constexpr bool is_argument = !std::is_same_v<typename Field::ValueType, LiveCommands>;

template <class Record, class Value>
constexpr cmdline::Arg argument_spec(const declare::Field<Record, Value>& field) {
  using Shape = ArgumentShape<Value>;
  const declare::Details& details = field.details;
  const bool has_default = !details.default_value.empty();
  return {.id = field.id,
          .value_name = field.placeholder,
          .long_name = field.long_name,
          .help = details.help,
          .default_text = details.default_value,
          .conflicts = details.conflicts_with.empty()
                           ? std::span<const std::string_view>()
                           : std::span<const std::string_view>(&details.conflicts_with, 1),
          .short_name = details.short_name,
          .has_default = has_default,
          .required = !Shape::optional && !has_default,
          .type = Shape::type,
          .kind = Shape::kind};
}

// What a record declares, turned at compile time into the tables the engine takes, so that
// each parse only attaches finished tables instead of assembling them.
template <class Record>
struct DeclaredArguments {
  static constexpr auto declaration = Record::declaration();

  static constexpr std::size_t count = std::apply(
      [](const auto&... field) {
        return (std::size_t{is_argument<std::decay_t<decltype(field)>>} + ... + 0);
      },
      declaration.fields);

  template <class Item, class Make>
  static constexpr std::array<Item, count> collect(Make make) {
    std::array<Item, count> items{};
    std::size_t next = 0;
    declare::each_field(declaration, [&](const auto& field) {
      if constexpr (is_argument<std::decay_t<decltype(field)>>) {
        items[next++] = make(field);
      }
      return true;
    });
    return items;
  }

  static constexpr auto specs =
      collect<cmdline::Arg>([](const auto& field) { return argument_spec(field); });
  static constexpr auto ids = collect<std::string_view>([](const auto& field) { return field.id; });
  // Named after the record, holding every argument, restricting nothing.
  static constexpr cmdline::Group group[] = {{.name = declaration.info.name, .members = ids}};
};

// One subcommand as a parse declares it, prepared at compile time: declaring the whole grammar
// is then one short loop over a table instead of code generated for every subcommand.
struct DeclaredCommand {
  std::string_view word;
  std::string_view about;
  std::string_view alias;
  bool hidden = false;
  bool holds_live_commands = false;
  std::span<const cmdline::Group> groups;
  std::span<const cmdline::Arg> args;
};

template <class Record>
constexpr DeclaredCommand declared_command() {
  using Arguments = DeclaredArguments<Record>;
  const declare::CommandInfo& info = Arguments::declaration.info;
  const bool has_fields = std::tuple_size_v<decltype(Arguments::declaration.fields)> > 0;
  return {.word = info.word,
          .about = info.about,
          .alias = info.alias,
          .hidden = info.hidden,
          .holds_live_commands = std::is_same_v<Record, Commands::Live>,
          .groups = has_fields ? std::span<const cmdline::Group>(Arguments::group)
                               : std::span<const cmdline::Group>(),
          .args = Arguments::specs};
}

template <class Variant>
struct DeclaredCommands;

template <class... Records>
struct DeclaredCommands<std::variant<Records...>> {
  static constexpr DeclaredCommand table[] = {declared_command<Records>()...};
};

template <class Set>
void declare_all(cmdline::Command& parent) {
  for (const DeclaredCommand& declared : DeclaredCommands<typename Set::Variant>::table) {
    cmdline::Command& command = parent.subcommand(declared.word);
    command.groups(declared.groups).args(declared.args);
    if (declared.holds_live_commands) {
      declare_live_subcommands(command);
      command.subcommand_required().help_on_empty();
    }
    command.about(declared.about).hidden(declared.hidden);
    if (!declared.alias.empty()) {
      command.alias(declared.alias);
    }
  }
}

}  // namespace

void declare_top_level(cmdline::Command& vesk) {
  static constexpr cmdline::Group cli_group[] = {{.name = "Cli"}};
  vesk.groups(cli_group);
  declare_subcommands(vesk);
  vesk.about(program_about).version(program_version).help_on_empty();
}

void declare_subcommands(cmdline::Command& vesk) {
  declare_all<Commands>(vesk);
}

void declare_live_subcommands(cmdline::Command& live) {
  declare_all<LiveCommands>(live);
}

}  // namespace vesk::cli
