#include "vesk/cli/command_line.hpp"

#include "cli/wtf8.hpp"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <optional>
#include <type_traits>

namespace vesk::cli {
namespace {

constexpr std::string_view program_name = "vesk";

template <class Value>
constexpr bool may_be_absent = false;
template <class Value>
constexpr bool may_be_absent<std::optional<Value>> = true;
template <>
constexpr bool may_be_absent<TextList> = true;

template <class Value>
constexpr bool is_optional = false;
template <class Value>
constexpr bool is_optional<std::optional<Value>> = true;

// A command line cannot skip a positional: the word meant for a later one would fill it. So
// only the last positional of a command may be left out.
template <class Record>
constexpr bool only_last_positional_may_be_absent() {
  bool earlier_may_be_absent = false;
  bool holds = true;
  declare::each_field(Record::declaration(), [&](const auto& field) {
    using Value = typename std::remove_cvref_t<decltype(field)>::ValueType;
    if (field.form == declare::Form::Positional) {
      holds = holds && !earlier_may_be_absent;
      earlier_may_be_absent = may_be_absent<Value>;
    }
    return true;
  });
  return holds;
}

std::string path_bytes(const std::filesystem::path& path) {
#ifdef _WIN32
  // WTF-8, the form in which a narrow command line gives a Windows path back unit for unit.
  return wtf8::encode(std::wstring_view(path.native()));
#else
  return path.native();
#endif
}

// The words of one command level. Options go out at once, right after the command word;
// positionals wait until every option is out, and a nested subcommand comes last.
struct Level {
  std::vector<std::string>& out;
  std::vector<std::string> positionals;
  const LiveCommands* nested = nullptr;
};

template <class Field>
void place(Level& level, const Field& field, std::string word) {
  if (field.form == declare::Form::Option) {
    // The `=` form takes the value whole, even when it is empty or begins with `-`.
    level.out.push_back("--" + std::string(field.long_name) + '=' + word);
  } else {
    level.positionals.push_back(std::move(word));
  }
}

template <class Field, class Value>
void write(Level& level, const Field& field, const Value& value) {
  if constexpr (is_optional<Value>) {
    if (value) {
      write(level, field, *value);
    }
  } else if constexpr (std::is_same_v<Value, bool>) {
    if (value) {
      level.out.push_back("--" + std::string(field.long_name));
    }
  } else if constexpr (std::is_integral_v<Value>) {
    place(level, field, std::to_string(value));
  } else if constexpr (std::is_same_v<Value, std::string>) {
    place(level, field, value);
  } else if constexpr (std::is_same_v<Value, std::filesystem::path>) {
    place(level, field, path_bytes(value));
  } else if constexpr (std::is_same_v<Value, TextList>) {
    level.positionals.insert(level.positionals.end(), value.begin(), value.end());
  } else {
    static_assert(std::is_same_v<Value, LiveCommands>);
    level.nested = &value;
  }
}

template <class Set>
void append_set(std::vector<std::string>& out, const Set& set);

template <class Record>
void append_record(std::vector<std::string>& out, const Record& record) {
  static_assert(only_last_positional_may_be_absent<Record>(),
                "a positional that may be absent is followed by another positional");
  constexpr auto declaration = Record::declaration();
  out.emplace_back(declaration.info.word);
  Level level{out, {}, nullptr};
  declare::each_field(declaration, [&](const auto& field) {
    write(level, field, record.*field.member);
    return true;
  });
  // After `--` every word is positional; a trailing list's words after its first one are
  // taken verbatim anyway, so marking the end of options for any of them costs nothing.
  if (std::any_of(level.positionals.begin(), level.positionals.end(),
                  [](const std::string& word) { return word.starts_with('-'); })) {
    out.emplace_back("--");
  }
  out.insert(out.end(), std::make_move_iterator(level.positionals.begin()),
             std::make_move_iterator(level.positionals.end()));
  if (level.nested != nullptr) {
    append_set(out, *level.nested);
  }
}

template <class Set>
void append_set(std::vector<std::string>& out, const Set& set) {
  std::visit([&](const auto& record) { append_record(out, record); }, set.value);
}

}  // namespace

std::vector<std::string> to_command_line(const Commands& commands) {
  std::vector<std::string> words{std::string(program_name)};
  append_set(words, commands);
  return words;
}

}  // namespace vesk::cli
