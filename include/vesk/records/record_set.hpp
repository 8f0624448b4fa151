#pragma once

#include "vesk/export.hpp"

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "vesk/cmdline/definition/definition.hpp"
#include "vesk/cmdline/failures/failures.hpp"
#include "vesk/cmdline/reading/match.hpp"
#include "vesk/records/declaration.hpp"
#include "vesk/records/declaration_rules.hpp"
#include "vesk/records/field_traits.hpp"

// Everything a grammar of records does, written once for any record and any set of records
// (a level of subcommands, wherever it stands): declaring it on the engine, filling it from a
// match, writing its text form and turning it back into words. A record only declares itself
// (see declaration.hpp) and each field type has its traits (see field_traits.hpp).
namespace vesk::records {

// A record that declares the top level of a program (see declare::program).
template <class Top>
concept ProgramRecord = requires {
  { Top::declaration().info } -> std::convertible_to<const declare::ProgramInfo&>;
};

// What a parse fills: the record of a program, or the set of its subcommands.
template <class Out>
concept ProgramOrSet = ProgramRecord<Out> || CommandSet<Out>;

}  // namespace vesk::records

namespace vesk::records::detail {

template <class Field>
using FieldValue = typename std::remove_cvref_t<Field>::ValueType;

// What a field holds as a level of subcommands: a set, or an optional one, or none.
template <class Value>
struct Nesting {
  static constexpr bool nested = CommandSet<Value>;
  static constexpr bool optional = false;
  using Set = Value;
};
template <class Value>
struct Nesting<std::optional<Value>> {
  static constexpr bool nested = CommandSet<Value>;
  static constexpr bool optional = true;
  using Set = Value;
};

template <class Value>
concept OptionalSet = Nesting<Value>::nested && Nesting<Value>::optional;

template <class Field>
constexpr bool is_argument = !Nesting<FieldValue<Field>>::nested;

// The set of subcommands a field that is no argument holds.
template <class Field>
using NestedSet = typename Nesting<FieldValue<Field>>::Set;

// --- declaration

// A field holding a list: a positional list or trailing list, or a repeated option.
template <class Value>
inline constexpr bool is_list = false;
template <class Item>
inline constexpr bool is_list<std::vector<Item>> = true;

// The kind of the argument of `field`: its traits', but for a list declared an option, which
// is given again for each value.
template <class Record, class Value>
constexpr cmdline::ArgKind kind_of(const declare::Field<Record, Value>& field) {
  if constexpr (is_list<Value>) {
    if (field.form == declare::Form::Option) {
      return cmdline::ArgKind::Repeated;
    }
    if (!field.details.trailing) {
      return cmdline::ArgKind::PositionalList;
    }
  }
  return FieldTraits<Value>::kind;
}

template <class Record, class Value>
constexpr cmdline::Arg argument_spec(const declare::Field<Record, Value>& field) {
  using Traits = FieldTraits<Value>;
  const declare::FieldDetails<Value>& details = field.details;
  const bool has_default = !details.default_value.empty();
  return {.id = field.id,
          .value_name = declare::takes_no_value<Value> ? std::string_view{} : field.placeholder,
          .long_name = field.long_name,
          .help = details.help,
          .default_text = details.default_value,
          .bare_value = details.bare_value,
          .environment = details.environment,
          .conflicts = details.conflicts_with.empty()
                           ? std::span<const std::string_view>()
                           : std::span<const std::string_view>(&details.conflicts_with, 1),
          .short_name = details.short_name,
          .has_default = has_default,
          .required = (Traits::required || details.required) && !has_default &&
                      Traits::kind != cmdline::ArgKind::Flag,
          .has_bare_value = !details.bare_value.empty(),
          .global = details.global,
          .type = details.check.given ? details.check.type : &Traits::type,
          .kind = kind_of(field)};
}

// How many arguments a record declares; apart from DeclaredArguments, whose tables and rules a
// count alone (sizing a parse's arena) does not need.
template <class Record>
inline constexpr std::size_t argument_count = [] {
  std::size_t count = 0;
  declare::each_field(Record::declaration(), [&](const auto& field) {
    count += std::size_t{is_argument<decltype(field)>};
    return true;
  });
  return count;
}();

template <CommandSet Set>
constexpr std::optional<cmdline::rules::Broken> broken_in_set_against(
    std::span<const cmdline::Arg> above);

// Whether each argument of a declaration keeps to a rule of the record layer's own, one the
// engine's declaration check cannot see since it is about the fields' types.
template <class Declaration, class Rule>
constexpr bool every_argument(const Declaration& declaration, Rule rule) {
  bool holds = true;
  declare::each_field(declaration, [&](const auto& field) {
    if constexpr (is_argument<decltype(field)>) {
      holds = rule(field);
    }
    return holds;
  });
  return holds;
}

// What a record declares, turned at compile time into the tables the engine takes, so that
// each parse only attaches finished tables instead of assembling them.
template <class Record>
struct DeclaredArguments {
  static constexpr auto declaration = Record::declaration();

  static constexpr std::size_t count = argument_count<Record>;

  template <class Item, class Make>
  static constexpr std::array<Item, count> collect(Make make) {
    std::array<Item, count> items{};
    std::size_t next = 0;
    declare::each_field(declaration, [&](const auto& field) {
      if constexpr (is_argument<decltype(field)>) {
        items[next++] = make(field);
      }
      return true;
    });
    return items;
  }

  // `.required` says what a list of positionals may not say by its type: that it is never empty.
  static constexpr bool only_lists_required = every_argument(declaration, [](const auto& field) {
    return !field.details.required ||
           (is_list<FieldValue<decltype(field)>> && field.form == declare::Form::Positional);
  });
  static_assert(only_lists_required,
                "'.required' is for a list of positionals: any other field is required unless it "
                "is optional, defaulted or a flag");
  static constexpr bool no_flag_value_named = every_argument(declaration, [](const auto& field) {
    return !declare::takes_no_value<FieldValue<decltype(field)>> ||
           field.details.value_name.empty();
  });
  static_assert(no_flag_value_named, "'.value_name' names a value, which a flag does not take");
  static constexpr bool only_texts_trailing = every_argument(declaration, [](const auto& field) {
    return !field.details.trailing ||
           std::is_same_v<FieldValue<decltype(field)>, std::vector<std::string>>;
  });
  static_assert(only_texts_trailing,
                "'.trailing' is for a list of texts declared as a positional: a list of any other "
                "type reads options among its words");

  static constexpr auto specs =
      collect<cmdline::Arg>([](const auto& field) { return argument_spec(field); });
  static constexpr auto ids = collect<std::string_view>([](const auto& field) { return field.id; });
  // Named after the record, holding every argument, restricting nothing.
  static constexpr cmdline::Group group[] = {{.name = declaration.info.name, .members = ids}};

  // A word the declaration gives a field: its default, or its bare value.
  enum class DeclaredWord { default_value, bare_value };

  template <std::size_t Index, DeclaredWord Which>
  static constexpr std::string_view declared_word() {
    const auto& field = declare::field_at<Index>(declaration.fields);
    if constexpr (!is_argument<decltype(field)>) {
      return {};
    } else if constexpr (Which == DeclaredWord::default_value) {
      return field.details.default_value;
    } else {
      return field.details.bare_value;
    }
  }

  // Whether the field at `Index` refuses that word, by its type or its check. A constant
  // expression where the type's parse and the check are.
  template <std::size_t Index, DeclaredWord Which>
  static constexpr bool refuses() {
    const auto& field = declare::field_at<Index>(declaration.fields);
    using Element = FieldElement<FieldValue<decltype(field)>>;
    Element value{};
    return ValueDescriptor<Element>::parse(declared_word<Index, Which>(), value) ||
           (field.details.check.given && !field.details.check.accepts(value));
  }

  // The rule that word of the field at `Index` breaks, where that is known at compile time;
  // every other such word is judged when the definition is checked at run time.
  template <std::size_t Index, DeclaredWord Which, cmdline::rules::Rule Broken>
  static constexpr std::optional<cmdline::rules::Broken> broken_word() {
    constexpr const auto& field = declare::field_at<Index>(declaration.fields);
    using Element = FieldElement<FieldValue<decltype(field)>>;
    if constexpr (!declared_word<Index, Which>().empty() &&
                  requires(std::string_view word, Element & out) {
                    ValueDescriptor<Element>::parse(word, out);
                  }) {
      if constexpr (requires { typename std::bool_constant<refuses<Index, Which>()>; }) {
        if (refuses<Index, Which>()) {
          return cmdline::rules::Broken{Broken, field.id, declared_word<Index, Which>()};
        }
      }
    }
    return std::nullopt;
  }

  template <std::size_t... Index>
  static constexpr std::optional<cmdline::rules::Broken> first_broken_word(
      std::index_sequence<Index...>) {
    std::optional<cmdline::rules::Broken> found;
    static_cast<void>(((found = broken_word<Index, DeclaredWord::default_value,
                                            cmdline::rules::Rule::default_refused>())
                           .has_value() ||
                       ...) ||
                      ((found = broken_word<Index, DeclaredWord::bare_value,
                                            cmdline::rules::Rule::bare_value_refused>())
                           .has_value() ||
                       ...));
    return found;
  }

  static constexpr std::optional<cmdline::rules::Broken> broken = [] {
    auto found = declare::rules::check_record(declaration.info, specs, group);
    if (!found) {
      found = first_broken_word(std::make_index_sequence<declaration.fields.size>{});
    }
    declare::each_field(declaration, [&](const auto& field) {
      if constexpr (!is_argument<decltype(field)>) {
        if (!found) {
          found = broken_in_set_against<NestedSet<decltype(field)>>(specs);
        }
      }
      return true;
    });
    return found;
  }();
  static constexpr std::string_view broken_subject = broken ? broken->name : std::string_view{};
  static constexpr bool rules_hold =
      declare::rules::RulesHold<declare::rules::name_argument<broken_subject.size()>(
                                    broken_subject),
                                !broken, declare::rules::rule_of(broken)>::hold;
};

// The first rule that `Record`, or a record below it, breaks against the global options among
// `above`, the arguments of a command above it: none may take a global option's names, which
// every command below accepts as that option's. A record's own globals are checked against those
// below it by its own DeclaredArguments.
template <class Record>
constexpr std::optional<cmdline::rules::Broken> broken_against(
    std::span<const cmdline::Arg> above) {
  std::optional<cmdline::rules::Broken> found;
  for (const cmdline::Arg& global : above) {
    if (global.global && !found) {
      found = cmdline::rules::check_against_global(DeclaredArguments<Record>::specs, global, false);
    }
  }
  declare::each_field(Record::declaration(), [&](const auto& field) {
    if constexpr (!is_argument<decltype(field)>) {
      if (!found) {
        found = broken_in_set_against<NestedSet<decltype(field)>>(above);
      }
    }
    return true;
  });
  return found;
}

template <CommandSet Set>
constexpr std::optional<cmdline::rules::Broken> broken_in_set_against(
    std::span<const cmdline::Arg> above) {
  std::optional<cmdline::rules::Broken> found;
  declare::Alternatives<typename Set::Variant>::each([&]<class Record>(std::type_identity<Record>) {
    found = broken_against<Record>(above);
    return !found;
  });
  return found;
}

// A record nested in its set, with default member initialisers, counts as complete only after
// the set: the language then sees no default constructor, and the set cannot be made either.
// Checked wherever a set is first used (declared, sized, filled), so that this message comes
// before the compiler's own about the set's deleted constructor.
template <class Record>
struct Constructible {
  static_assert(std::is_default_constructible_v<Record>,
                "a record cannot be default-constructed: if it is nested in its set and has "
                "default member initialisers, let a record without them come first in the "
                "set, or define it outside the set");
  static constexpr bool holds = true;
};

template <CommandSet Set>
void declare_set(cmdline::Command& parent);

// One subcommand as a parse declares it, prepared at compile time: declaring a whole grammar is
// then one short loop over a table instead of code generated for every subcommand.
struct DeclaredCommand {
  std::string_view word;
  std::string_view about;
  std::string_view alias;
  std::string_view footer;
  bool hidden = false;
  // Declares the subcommands of a field that holds a set of them, if the record has one.
  void (*declare_nested)(cmdline::Command&) = nullptr;
  // The field holds a set, not an optional one: a subcommand must be given.
  bool nested_required = false;
  std::span<const cmdline::Group> groups;
  std::span<const cmdline::Arg> args;
};

template <class Record>
constexpr DeclaredCommand declared_command() {
  using Arguments = DeclaredArguments<Record>;
  static_assert(Arguments::rules_hold);
  const declare::CommandInfo& info = Arguments::declaration.info;
  DeclaredCommand declared{.word = info.word,
                           .about = info.about,
                           .alias = info.alias,
                           .footer = info.footer,
                           .hidden = info.hidden,
                           .groups = Arguments::count > 0
                                         ? std::span<const cmdline::Group>(Arguments::group)
                                         : std::span<const cmdline::Group>(),
                           .args = Arguments::specs};
  declare::each_field(Arguments::declaration, [&](const auto& field) {
    if constexpr (!is_argument<decltype(field)>) {
      declared.declare_nested = &declare_set<NestedSet<decltype(field)>>;
      declared.nested_required = !OptionalSet<FieldValue<decltype(field)>>;
    }
    return true;
  });
  return declared;
}

template <class Variant>
struct DeclaredCommands;

template <class... Records>
struct DeclaredCommands<std::variant<Records...>> {
  static_assert((Constructible<Records>::holds && ...));
  static_assert(declare::rules::siblings_hold<Records...>());
  static constexpr DeclaredCommand table[] = {declared_command<Records>()...};
  static constexpr bool any_footer = (!Records::declaration().info.footer.empty() || ...);
};

// Appends one subcommand per record of `Set`, in order; a record holding a set of its own gets
// its subcommands, must be given one unless the set is optional, and shows its help when given
// nothing.
template <CommandSet Set>
void declare_set(cmdline::Command& parent) {
  for (const DeclaredCommand& declared : DeclaredCommands<typename Set::Variant>::table) {
    cmdline::Command& command = parent.subcommand(declared.word);
    command.groups(declared.groups).args(declared.args);
    if (declared.declare_nested != nullptr) {
      declared.declare_nested(command);
      command.subcommand_required(declared.nested_required).help_on_empty();
    }
    command.about(declared.about).hidden(declared.hidden);
    if (!declared.alias.empty()) {
      command.alias(declared.alias);
    }
    // Looked at only in the sets where a record has a footer: few have.
    if constexpr (DeclaredCommands<typename Set::Variant>::any_footer) {
      if (!declared.footer.empty()) {
        command.footer(declared.footer);
      }
    }
  }
}

// --- storage: how much arena a parse of a set needs, so that it stays off the heap

template <class Variant>
struct SetSize;

// `Measure` (commands, depth or most_arguments) of the set that a field of `Record` holds, or 0.
template <class Record, class Measure>
constexpr std::size_t of_nested_set(Measure measure) {
  std::size_t value = 0;
  declare::each_field(Record::declaration(), [&](const auto& field) {
    if constexpr (!is_argument<decltype(field)>) {
      value = measure(SetSize<typename NestedSet<decltype(field)>::Variant>{});
    }
    return true;
  });
  return value;
}

template <class... Records>
struct SetSize<std::variant<Records...>> {
  static_assert((Constructible<Records>::holds && ...));
  static constexpr std::size_t commands =
      ((1 + of_nested_set<Records>([](auto set) { return decltype(set)::commands; })) + ...);
  static constexpr std::size_t aliases =
      (std::size_t{!Records::declaration().info.alias.empty()} + ...);
  static constexpr std::size_t depth =
      1 + std::max({of_nested_set<Records>([](auto set) { return decltype(set)::depth; })...});
  static constexpr std::size_t most_arguments =
      std::max({argument_count<Records>...,
                of_nested_set<Records>([](auto set) { return decltype(set)::most_arguments; })...});
};

// Arena bytes for `levels` levels of a match, none with more than `most_arguments`. Every object
// is counted with its worst alignment padding.
constexpr std::size_t match_bytes(std::size_t levels, std::size_t most_arguments) {
  constexpr std::size_t pad = alignof(std::max_align_t);
  return levels * (sizeof(cmdline::Matches) + most_arguments * sizeof(cmdline::Slot) + 2 * pad);
}

// Arena bytes for the definition of `Set` under a root with `root_arguments`, and for one match
// against it.
template <CommandSet Set>
constexpr std::size_t storage_bytes(std::size_t root_arguments = 0) {
  using Size = SetSize<typename Set::Variant>;
  constexpr std::size_t pad = alignof(std::max_align_t);
  const std::size_t commands = Size::commands * (sizeof(cmdline::Command) + pad);
  const std::size_t aliases = Size::aliases * (sizeof(cmdline::WordLink) + pad);
  return commands + aliases +
         match_bytes(Size::depth + 1, std::max(Size::most_arguments, root_arguments));
}

// The same for a whole program declared as the record `Top`.
template <ProgramRecord Top>
constexpr std::size_t program_storage_bytes() {
  std::size_t bytes = match_bytes(1, argument_count<Top>);
  declare::each_field(Top::declaration(), [&](const auto& field) {
    if constexpr (!is_argument<decltype(field)>) {
      bytes = storage_bytes<NestedSet<decltype(field)>>(argument_count<Top>);
    }
    return true;
  });
  return bytes;
}

// --- extraction

template <CommandSet Set>
bool fill_set(const FillContext& context, cmdline::Matches& level, Set& out,
              std::optional<cmdline::Failure>& failure);
template <CommandSet Set>
bool fill_matched_set(const FillContext& context, cmdline::Matches& sub, Set& out,
                      std::optional<cmdline::Failure>& failure);

// Sets `failure` to the missing field's, in the library rather than in every field's filling.
VESK_API void report_missing_field(std::optional<cmdline::Failure>& failure, std::string_view id);

// The type the argument of `field` reads its words with: its check's, or its traits'.
template <class Record, class Value>
constexpr const cmdline::ValueType& argument_type(const declare::Field<Record, Value>& field) {
  return field.details.check.given ? *field.details.check.type : FieldTraits<Value>::type;
}

// Fills one field; false, with `failure` set, when it can't be filled. Failures are written
// where the caller keeps them, so that a parse never moves one that did not happen.
template <class Record, class Value>
bool fill_field(const FillContext& context, cmdline::Matches& level,
                const declare::Field<Record, Value>& field, Value& out,
                std::optional<cmdline::Failure>& failure) {
  if constexpr (CommandSet<Value>) {
    return fill_set(context, level, out, failure);
  } else if constexpr (OptionalSet<Value>) {
    cmdline::Matches* sub = level.take_subcommand();
    if (sub == nullptr) {
      out.reset();
      return true;
    }
    return fill_matched_set(context, *sub, out.emplace(), failure);
  } else {
    using Traits = FieldTraits<Value>;
    const std::string_view id = field.id;
    bool found = false;
    if constexpr (is_list<Value>) {
      found = kind_of(field) == cmdline::ArgKind::TrailingList
                  ? Traits::take_as(argument_type(field), context, level, id, out, failure)
                  : Traits::take_values_as(argument_type(field), context, level, id, out, failure);
    } else if constexpr (TakesAs<Value>) {
      found = Traits::take_as(argument_type(field), context, level, id, out, failure);
    } else {
      found = Traits::take(context, level, id, out, failure);
    }
    if (failure) {
      return false;
    }
    if (!found && Traits::required) {
      report_missing_field(failure, id);
      return false;
    }
    return true;
  }
}

// Fills the fields in declaration order; the first that fails ends the record.
template <class Record>
bool fill_record(const FillContext& context, cmdline::Matches& level, Record& record,
                 std::optional<cmdline::Failure>& failure) {
  static constexpr auto declaration = Record::declaration();
  return declare::each_field(declaration, [&](const auto& field) {
    return fill_field(context, level, field, record.*field.member, failure);
  });
}

template <CommandSet Set>
bool names_record(std::string_view word) {
  return !declare::Alternatives<typename Set::Variant>::each([&](auto alternative) {
    using Record = typename decltype(alternative)::type;
    return Record::declaration().info.word != word;
  });
}

// What a set does with the record it holds, one function per alternative, reached through
// SetOperations by the alternative's index instead of a visit: a library can then compile the
// functions of each record where it chooses, by explicit instantiation of this template, so
// that no single file compiles every record of a large set.
template <CommandSet Set, std::size_t Index>
struct AlternativeOperations {
  using Record = std::variant_alternative_t<Index, typename Set::Variant>;

  // Makes the set hold a record of this alternative and fills it from `level`.
  static bool fill(const FillContext& context, cmdline::Matches& level, Set& out,
                   std::optional<cmdline::Failure>& failure);
  static void append_text(std::string& out, const Set& set);
  static void append_words(std::vector<std::string>& out, const Set& set);
  // The subcommand of `level` that the record stands for, or the one of its nested set's record.
  static const cmdline::Command* find_command(const Set& set, const cmdline::Command& level);
};

template <class Indices, CommandSet Set>
struct SetTables;

template <std::size_t... Index, CommandSet Set>
struct SetTables<std::index_sequence<Index...>, Set> {
  static constexpr std::string_view words[] = {
      std::variant_alternative_t<Index, typename Set::Variant>::declaration().info.word...};

  // The index of the record whose command word is `word`, or the number of records. Each word
  // is compared as the constant it is, its length first and then its bytes, which a compiler
  // turns into a few comparisons without a call.
  static std::size_t index_of(std::string_view word) {
    std::size_t found = sizeof...(Index);
    static_cast<void>(((is_word<Index>(word) ? (found = Index, false) : true) && ...));
    return found;
  }

  template <std::size_t At>
  static bool is_word(std::string_view word) {
    return words[At].size() == word.size() &&
           std::char_traits<char>::compare(words[At].data(), word.data(), word.size()) == 0;
  }

  static constexpr bool (*fill[])(const FillContext&, cmdline::Matches&, Set&,
                                  std::optional<cmdline::Failure>&) = {
      &AlternativeOperations<Set, Index>::fill...};
  static constexpr void (*append_text[])(std::string&, const Set&) = {
      &AlternativeOperations<Set, Index>::append_text...};
  static constexpr void (*append_words[])(std::vector<std::string>&, const Set&) = {
      &AlternativeOperations<Set, Index>::append_words...};
  static constexpr const cmdline::Command* (*find_command[])(const Set&,
                                                             const cmdline::Command&) = {
      &AlternativeOperations<Set, Index>::find_command...};
};

template <CommandSet Set>
using SetOperations =
    SetTables<std::make_index_sequence<std::variant_size_v<typename Set::Variant>>, Set>;

// The index of the record a set holds, for its tables. A set left without a record by an
// exception has none, and is refused as a visit refuses it.
template <CommandSet Set>
std::size_t held_index(const Set& set) {
  if (set.value.valueless_by_exception()) {
    throw std::bad_variant_access();
  }
  return set.value.index();
}

// Fills `out` in place with the record of the matched subcommand: records are filled where
// they will be returned instead of being moved up level by level.
template <CommandSet Set>
bool fill_set(const FillContext& context, cmdline::Matches& level, Set& out,
              std::optional<cmdline::Failure>& failure) {
  cmdline::Matches* sub = level.take_subcommand();
  if (sub == nullptr) {
    failure = cmdline::failures::subcommand_required();
    return false;
  }
  return fill_matched_set(context, *sub, out, failure);
}

// Fills `out` with the record of the subcommand matched at `sub`.
template <CommandSet Set>
bool fill_matched_set(const FillContext& context, cmdline::Matches& sub, Set& out,
                      std::optional<cmdline::Failure>& failure) {
  const std::string_view word = sub.command().word();
  const std::size_t index = SetOperations<Set>::index_of(word);
  if (index == std::size(SetOperations<Set>::words)) {
    failure = cmdline::failures::unrecognized_command_word(word);
    return false;
  }
  return SetOperations<Set>::fill[index](context, sub, out, failure);
}

// --- text form

// The text form's punctuation, written by the library once for every record instead of being
// compiled into each record's own writer.
class VESK_API RecordText {
 public:
  // Writes `name`, and opens the braces of a record with fields.
  RecordText(std::string& out, std::string_view name, bool has_fields);
  // Writes the field's `id: ` and returns where its value goes.
  std::string& field(std::string_view id);
  // Closes the braces, if any were opened.
  void close();

 private:
  std::string& out_;
  bool has_fields_;
  bool first_ = true;
};

template <class Record>
void append_record_text(std::string& out, const Record& record);

template <class Value>
void append_field_text(std::string& out, const Value& value) {
  if constexpr (CommandSet<Value>) {
    SetOperations<Value>::append_text[held_index(value)](out, value);
  } else if constexpr (OptionalSet<Value>) {
    if (!value) {
      OptionalForm::append_none(out);
      return;
    }
    OptionalForm::open_some(out);
    append_field_text(out, *value);
    OptionalForm::close_some(out);
  } else {
    FieldTraits<Value>::append_text(out, value);
  }
}

// `Name { field: value, ... }`, or the name alone for a record without fields.
template <class Record>
void append_record_text(std::string& out, const Record& record) {
  static constexpr auto declaration = Record::declaration();
  RecordText text(out, declaration.info.name, declaration.fields.size > 0);
  declare::each_field(declaration, [&](const auto& field) {
    append_field_text(text.field(field.id), record.*field.member);
    return true;
  });
  text.close();
}

// --- back to words

// The words of one record as they are gathered, field by field, and put in their order at the
// end, by the library once for every record.
class VESK_API RecordWords {
 public:
  // Writes the record's command word.
  RecordWords(std::vector<std::string>& out, std::string_view command_word);
  RecordWords(const RecordWords&) = delete;
  RecordWords& operator=(const RecordWords&) = delete;
  ~RecordWords();

  void flag(std::string_view long_name);
  // Where an option's values go, one word each, before `option` names them.
  std::vector<std::string>& option_values() { return option_values_; }
  // Names the values as `--name=value`, each; a value of `bare_value`, where the option has one
  // (a value of its own being given only that way), as `--name` alone.
  void option(std::string_view long_name, std::string_view bare_value);
  std::vector<std::string>& positionals() { return positionals_; }
  std::vector<std::string>& nested() { return nested_; }
  // Appends the positionals, after `--` when one of them begins with `-`, then the nested
  // record's words.
  void finish();

 private:
  std::vector<std::string>& out_;
  std::vector<std::string> option_values_;
  std::vector<std::string> positionals_;
  std::vector<std::string> nested_;
};

template <CommandSet Set>
void append_set_words(std::vector<std::string>& out, const Set& set) {
  SetOperations<Set>::append_words[held_index(set)](out, set);
}

// The words of one record: its command word, every option at once as `--name=value` (a flag as
// `--name`, counted as many times as it was; an option given its bare value as `--name`), then the
// positionals, then a nested record's words. `--` goes before the positionals when one of them
// begins with `-`, so that no value is ever read as an option.
template <class Record>
void append_record_words(std::vector<std::string>& out, const Record& record) {
  static constexpr auto declaration = Record::declaration();
  static_assert(DeclaredArguments<Record>::rules_hold);
  RecordWords words(out, declaration.info.word);
  declare::each_field(declaration, [&](const auto& field) {
    using Value = FieldValue<decltype(field)>;
    const Value& value = record.*field.member;
    if constexpr (CommandSet<Value>) {
      append_set_words(words.nested(), value);
    } else if constexpr (OptionalSet<Value>) {
      if (value) {
        append_set_words(words.nested(), *value);
      }
    } else if constexpr (FieldTraits<Value>::kind == cmdline::ArgKind::Flag) {
      if (value) {
        words.flag(field.long_name);
      }
    } else if constexpr (FieldTraits<Value>::kind == cmdline::ArgKind::Counted) {
      for (std::uint32_t time = 0; time < value.times; ++time) {
        words.flag(field.long_name);
      }
    } else if (field.form == declare::Form::Option) {
      FieldTraits<Value>::append_words(words.option_values(), value);
      words.option(field.long_name, field.details.bare_value);
    } else {
      FieldTraits<Value>::append_words(words.positionals(), value);
    }
    return true;
  });
  words.finish();
}

// --- the operations of one alternative

template <CommandSet Set, std::size_t Index>
bool AlternativeOperations<Set, Index>::fill(const FillContext& context, cmdline::Matches& level,
                                             Set& out, std::optional<cmdline::Failure>& failure) {
  static_assert(Constructible<Record>::holds);
  return fill_record(context, level, out.value.template emplace<Index>(), failure);
}

template <CommandSet Set, std::size_t Index>
void AlternativeOperations<Set, Index>::append_text(std::string& out, const Set& set) {
  append_record_text(out, std::get<Index>(set.value));
}

template <CommandSet Set, std::size_t Index>
void AlternativeOperations<Set, Index>::append_words(std::vector<std::string>& out,
                                                     const Set& set) {
  append_record_words(out, std::get<Index>(set.value));
}

template <CommandSet Set>
const cmdline::Command* find_command(const Set& set, const cmdline::Command& level) {
  return SetOperations<Set>::find_command[held_index(set)](set, level);
}

// The command of `record`, declared as `command`, or that of the record its nested set holds.
template <class Record>
const cmdline::Command* command_of_record(const Record& record, const cmdline::Command& command) {
  static constexpr auto declaration = Record::declaration();
  const cmdline::Command* found = &command;
  declare::each_field(declaration, [&](const auto& field) {
    using Value = FieldValue<decltype(field)>;
    const Value& value = record.*field.member;
    if constexpr (CommandSet<Value>) {
      found = detail::find_command(value, *found);
    } else if constexpr (OptionalSet<Value>) {
      if (value) {
        found = detail::find_command(*value, *found);
      }
    }
    return true;
  });
  return found;
}

template <CommandSet Set, std::size_t Index>
const cmdline::Command* AlternativeOperations<Set, Index>::find_command(
    const Set& set, const cmdline::Command& level) {
  return command_of_record(std::get<Index>(set.value),
                           *level.find_subcommand(Record::declaration().info.word));
}

// --- a program declared as a record

// Declares the program `Top` on `root`: its own arguments and the subcommands of its set, which
// must be given unless the set is optional. Given neither a subcommand nor an argument, a program
// with subcommands answers with its help.
template <ProgramRecord Top>
void declare_top_level(cmdline::Command& root) {
  using Arguments = DeclaredArguments<Top>;
  static_assert(Arguments::rules_hold);
  if constexpr (Arguments::count > 0) {
    root.groups(Arguments::group).args(Arguments::specs);
  }
  declare::each_field(Arguments::declaration, [&](const auto& field) {
    if constexpr (!is_argument<decltype(field)>) {
      declare_set<NestedSet<decltype(field)>>(root);
      root.subcommand_required(!OptionalSet<FieldValue<decltype(field)>>).help_on_empty();
    }
    return true;
  });
  root.about(Arguments::declaration.info.about).version(Arguments::declaration.info.version);
  if constexpr (!Arguments::declaration.info.footer.empty()) {
    root.footer(Arguments::declaration.info.footer);
  }
}

}  // namespace vesk::records::detail

namespace vesk::records {

// The text form of any record or set of records, on one line: `Add { name: "origin", url:
// Some("u"), branch: None, mirror: false }`.
template <class Value>
requires CommandSet<Value> || requires {
  Value::declaration();
}
std::string to_text_form(const Value& value) {
  std::string out;
  if constexpr (CommandSet<Value>) {
    detail::append_field_text(out, value);
  } else {
    detail::append_record_text(out, value);
  }
  return out;
}

}  // namespace vesk::records
