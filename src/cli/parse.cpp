#include "cli/parse.hpp"

#include "cli/grammar.hpp"
#include "cli/parse_words.hpp"
#include "cmdline/help.hpp"
#include "cmdline/match.hpp"

namespace vesk::cli {
namespace {

ParseFailure missing_field(std::string_view id) {
  std::string message = "the following required argument was not provided: ";
  message += id;
  return ParseFailure(ErrorKind::MissingRequiredArgument, std::move(message));
}

std::filesystem::path path_from_bytes(std::string_view bytes) {
#ifdef _WIN32
  return std::filesystem::path(std::u8string(bytes.begin(), bytes.end()));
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
  if (auto value = level.take_path(id)) {
    out = origin.make != nullptr ? origin.make(origin.context, *value)
                                 : path_from_bytes(value->bytes);
  }
  return std::nullopt;
}

std::optional<ParseFailure> fill(const PathOrigin&, cmdline::Matches& level, std::string_view id,
                                 TextList& out) {
  if (auto words = level.take_all_texts(id)) {
    out.reserve(words->size());
    for (std::uint32_t i = 0; i < words->size(); ++i) {
      out.emplace_back((*words)[i]);
    }
  }
  return std::nullopt;
}

template <class Set>
cmdline::Result<Set> extract_set(const PathOrigin& origin, cmdline::Matches& level);

std::optional<ParseFailure> fill(const PathOrigin& origin, cmdline::Matches& level,
                                 std::string_view, LiveCommands& out) {
  auto live = extract_set<LiveCommands>(origin, level);
  if (!live) {
    return std::move(live).error();
  }
  out = std::move(live).value();
  return std::nullopt;
}

template <class Record>
cmdline::Result<Record> extract_record(const PathOrigin& origin, cmdline::Matches& level) {
  Record record{};
  std::optional<ParseFailure> failure;
  declare::each_field(Record::declaration(), [&](const auto& field) {
    failure = fill(origin, level, field.id, record.*field.member);
    return !failure;
  });
  if (failure) {
    return std::move(*failure);
  }
  return record;
}

template <class Set>
cmdline::Result<Set> extract_set(const PathOrigin& origin, cmdline::Matches& level) {
  const std::optional<std::string_view> word = level.subcommand_word();
  cmdline::Matches* sub = level.take_subcommand();
  if (!word || sub == nullptr) {
    return ParseFailure(ErrorKind::MissingSubcommand,
                        "a subcommand is required but one was not provided");
  }
  std::optional<cmdline::Result<Set>> found;
  declare::Alternatives<typename Set::Variant>::each([&](auto alternative) {
    using Record = typename decltype(alternative)::type;
    if (Record::declaration().info.word != *word) {
      return true;
    }
    auto record = extract_record<Record>(origin, *sub);
    if (record) {
      found.emplace(Set{std::move(record).value()});
    } else {
      found.emplace(std::move(record).error());
    }
    return false;
  });
  if (!found) {
    return ParseFailure(ErrorKind::InvalidSubcommand,
                        "the subcommand '" + std::string(*word) + "' wasn't recognized");
  }
  return std::move(*found);
}

cmdline::Result<Cli> extract_cli(const PathOrigin& origin, cmdline::Matches& top) {
  if (!top.subcommand_word()) {
    return Cli{};
  }
  auto commands = extract_set<Commands>(origin, top);
  if (!commands) {
    return std::move(commands).error();
  }
  return Cli{std::move(commands).value()};
}

}  // namespace

ParseResult parse_words(const cmdline::WordList& words, const PathOrigin& origin) {
  cmdline::Definition definition("vesk");
  declare_top_level(definition.root());
  auto matched = cmdline::match(definition.root(), words, definition.arena());
  if (!matched) {
    return std::move(matched).error();
  }
  auto cli = extract_cli(origin, *matched.value());
  if (!cli) {
    // Only the top level is named in the rendering: the definition that matched is gone.
    cmdline::Definition fresh("vesk");
    declare_top_level(fresh.root());
    cmdline::render_failure(cli.error(), fresh.root());
  }
  return cli;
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
