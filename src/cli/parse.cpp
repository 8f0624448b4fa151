#include "vesk/cli/parse.hpp"

#include "vesk/cli/grammar.hpp"
#include "cli/parse_words.hpp"
#include "cli/wtf8.hpp"
#include "vesk/cmdline/help.hpp"
#include "vesk/cmdline/match.hpp"

namespace vesk::cli {
namespace {

ParseFailure missing_field(std::string_view id) {
  std::string message = "the following required argument was not provided: ";
  message += id;
  return ParseFailure(ErrorKind::MissingRequiredArgument, std::move(message));
}

// A path is made from the bytes of its word. POSIX paths are bytes already; a Windows path is
// UTF-16, which these bytes reach through WTF-8, and bytes that are not even WTF-8 name no
// Windows path at all.
std::optional<std::filesystem::path> path_from_bytes(std::string_view bytes) {
#ifdef _WIN32
  auto units = wtf8::decode<wchar_t>(bytes);
  if (!units) {
    return std::nullopt;
  }
  return std::filesystem::path(std::move(*units));
#else
  return std::filesystem::path(std::string(bytes));
#endif
}

// Each overload fills one field from the values stored under its id; the result is empty on
// success.
std::optional<ParseFailure> fill(const PathOrigin&, cmdline::Matches& level, std::string_view id,
                                 std::string& out) {
  auto value = level.take_text(id);
  if (!value) {
    return missing_field(id);
  }
  out.assign(*value);
  return std::nullopt;
}

std::optional<ParseFailure> fill(const PathOrigin&, cmdline::Matches& level, std::string_view id,
                                 OptionalText& out) {
  if (auto value = level.take_text(id)) {
    out.emplace(*value);
  }
  return std::nullopt;
}

std::optional<ParseFailure> fill(const PathOrigin&, cmdline::Matches& level, std::string_view id,
                                 bool& out) {
  auto value = level.take_flag(id);
  if (!value) {
    return missing_field(id);
  }
  out = *value;
  return std::nullopt;
}

std::optional<ParseFailure> fill(const PathOrigin&, cmdline::Matches& level, std::string_view id,
                                 std::uint64_t& out) {
  auto value = level.take_unsigned64(id);
  if (!value) {
    return missing_field(id);
  }
  out = *value;
  return std::nullopt;
}

std::optional<ParseFailure> fill(const PathOrigin&, cmdline::Matches& level, std::string_view id,
                                 std::uint32_t& out) {
  auto value = level.take_unsigned32(id);
  if (!value) {
    return missing_field(id);
  }
  out = *value;
  return std::nullopt;
}

std::optional<ParseFailure> fill(const PathOrigin&, cmdline::Matches& level, std::string_view id,
                                 OptionalNumber& out) {
  out = level.take_unsigned64(id);
  return std::nullopt;
}

std::optional<ParseFailure> fill(const PathOrigin& origin, cmdline::Matches& level,
                                 std::string_view id, std::optional<std::filesystem::path>& out) {
  auto value = level.take_path(id);
  if (!value) {
    return std::nullopt;
  }
  if (origin.make != nullptr) {
    out = origin.make(origin.context, *value);
    return std::nullopt;
  }
  out = path_from_bytes(value->bytes);
  if (!out) {
    std::string message = "invalid UTF-8 in the path given for '";
    message += id;
    message += "': a path on this system is Unicode text";
    return ParseFailure(ErrorKind::InvalidUtf8, std::move(message));
  }
  return std::nullopt;
}

std::optional<ParseFailure> fill(const PathOrigin&, cmdline::Matches& level, std::string_view id,
                                 TextList& out) {
  if (auto words = level.take_all_texts(id)) {
    out.reserve(words->size());
    words->each([&out](std::string_view word) {
      out.emplace_back(word);
      return true;
    });
  }
  return std::nullopt;
}

template <class Set>
std::optional<ParseFailure> fill_set(const PathOrigin& origin, cmdline::Matches& level, Set& out);

std::optional<ParseFailure> fill(const PathOrigin& origin, cmdline::Matches& level,
                                 std::string_view, LiveCommands& out) {
  return fill_set(origin, level, out);
}

template <class Record>
std::optional<ParseFailure> fill_record(const PathOrigin& origin, cmdline::Matches& level,
                                        Record& record) {
  static constexpr auto declaration = Record::declaration();
  std::optional<ParseFailure> failure;
  declare::each_field(declaration, [&](const auto& field) {
    failure = fill(origin, level, field.id, record.*field.member);
    return !failure;
  });
  return failure;
}

template <class Set>
bool names_record(std::string_view word) {
  return !declare::Alternatives<typename Set::Variant>::each([&](auto alternative) {
    using Record = typename decltype(alternative)::type;
    return Record::declaration().info.word != word;
  });
}

// Fills `out` in place with the record of the matched subcommand: records are filled where
// they will be returned instead of being moved up level by level.
template <class Set>
std::optional<ParseFailure> fill_set(const PathOrigin& origin, cmdline::Matches& level, Set& out) {
  cmdline::Matches* sub = level.take_subcommand();
  if (sub == nullptr) {
    return ParseFailure(ErrorKind::MissingSubcommand,
                        "a subcommand is required but one was not provided");
  }
  const std::string_view word = sub->command().word();
  bool found = false;
  std::optional<ParseFailure> failure;
  declare::Alternatives<typename Set::Variant>::each([&](auto alternative) {
    using Record = typename decltype(alternative)::type;
    static constexpr std::string_view record_word = Record::declaration().info.word;
    if (record_word != word) {
      return true;
    }
    found = true;
    failure = fill_record(origin, *sub, out.value.template emplace<Record>());
    return false;
  });
  if (!found) {
    return ParseFailure(ErrorKind::InvalidSubcommand,
                        "the subcommand '" + std::string(word) + "' wasn't recognized");
  }
  return failure;
}

}  // namespace

ParseResult parse_words(const cmdline::WordList& words, const PathOrigin& origin) {
  cmdline::Definition definition("vesk");
  declare_top_level(definition.root());
  auto matched = cmdline::match(definition.root(), words, definition.arena());
  if (!matched) {
    return std::move(matched).error();
  }
  ParseResult result = Cli{};
  cmdline::Matches& top = *matched.value();
  // A word that names none of the records leaves the command absent; the matcher has refused
  // such words already, so this holds only for a definition that declares more than records.
  if (const auto word = top.subcommand_word(); word && names_record<Commands>(*word)) {
    if (auto failure = fill_set(origin, top, result.value().command.emplace())) {
      // An extraction failure is shown against a freshly built top level, whatever level it
      // arose at, the same for every failure of the records.
      cmdline::Definition fresh("vesk");
      declare_top_level(fresh.root());
      cmdline::render_failure(*failure, fresh.root());
      return std::move(*failure);
    }
  }
  return result;
}

ParseResult parse_command_line(std::span<const std::string_view> words) {
  return parse_words(cmdline::WordList(words), {});
}

ParseResult parse_command_line(std::span<const std::string> words) {
  return parse_words(cmdline::WordList(words), {});
}

ParseResult parse_command_line(std::initializer_list<std::string_view> words) {
  return parse_words(cmdline::WordList(std::span(words.begin(), words.size())), {});
}

ParseResult parse_command_line(int argc, const char* const* argv) {
  return parse_words(cmdline::WordList(argc, argv), {});
}

}  // namespace vesk::cli
