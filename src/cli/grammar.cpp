#include "cli/grammar.hpp"

#include "cli/commands.hpp"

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

template <class Record, class Value>
void declare_field(cmdline::Command& command, const declare::Field<Record, Value>& field) {
  using Shape = ArgumentShape<Value>;
  const declare::Details& details = field.details;
  cmdline::Arg& arg = command.arg(field.id)
                          .value_type(Shape::type)
                          .kind(Shape::kind)
                          .value_name(field.placeholder)
                          .long_name(field.long_name)
                          .short_name(details.short_name)
                          .help(details.help);
  if (!details.default_value.empty()) {
    arg.default_value(details.default_value);
  }
  arg.required(!Shape::optional && details.default_value.empty());
  if (!details.conflicts_with.empty()) {
    arg.conflicts_with(details.conflicts_with);
  }
}

template <class Record>
void declare_field(cmdline::Command& command, const declare::Field<Record, LiveCommands>&) {
  command.group(Record::declaration().info.name);
  declare_live_subcommands(command);
  command.subcommand_required().help_on_empty();
}

template <class Record>
void declare_command(cmdline::Command& parent) {
  constexpr auto declaration = Record::declaration();
  cmdline::Command& command = parent.subcommand(declaration.info.word);
  bool has_arguments = false;
  declare::each_field(declaration, [&](const auto& field) {
    has_arguments = has_arguments || field.form != declare::Form::Subcommands;
    return true;
  });
  if (has_arguments) {
    cmdline::Group& group = command.group(declaration.info.name);
    declare::each_field(declaration, [&](const auto& field) {
      group.member(field.id);
      return true;
    });
  }
  declare::each_field(declaration, [&](const auto& field) {
    declare_field(command, field);
    return true;
  });
  command.about(declaration.info.about).hidden(declaration.info.hidden);
  if (!declaration.info.alias.empty()) {
    command.alias(declaration.info.alias);
  }
}

template <class Set>
void declare_all(cmdline::Command& parent) {
  declare::Alternatives<typename Set::Variant>::each([&](auto record) {
    declare_command<typename decltype(record)::type>(parent);
    return true;
  });
}

}  // namespace

void declare_top_level(cmdline::Command& vesk) {
  vesk.group("Cli");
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
