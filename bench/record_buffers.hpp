#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include "vesk/cli/parse.hpp"
#include "vesk/records/declaration.hpp"

// How many heap buffers a parse result may own by the allocation goal: one for each text longer
// than the small-string buffer and one for the storage of each non-empty list. Walks the records
// through their declarations, as extraction does, so a new field is counted without change here.
namespace vesk::bench {

template <class Char>
bool exceeds_small_buffer(const std::basic_string<Char>& text) {
  return text.size() > std::basic_string<Char>().capacity();
}

inline std::size_t owned_buffers(const std::string& text) {
  return exceeds_small_buffer(text) ? 1 : 0;
}

inline std::size_t owned_buffers(const cli::OptionalText& text) {
  return text ? owned_buffers(*text) : 0;
}

inline std::size_t owned_buffers(const cli::TextList& list) {
  std::size_t count = list.empty() ? 0 : 1;
  for (const std::string& text : list) {
    count += owned_buffers(text);
  }
  return count;
}

inline std::size_t owned_buffers(const std::optional<std::filesystem::path>& path) {
  return path && exceeds_small_buffer(path->native()) ? 1 : 0;
}

template <class Number>
requires std::is_arithmetic_v<Number> std::size_t owned_buffers(Number) {
  return 0;
}

inline std::size_t owned_buffers(const cli::OptionalNumber&) {
  return 0;
}

std::size_t owned_buffers(const cli::LiveCommands& commands);

template <class Record>
std::size_t record_buffers(const Record& record) {
  static constexpr auto declaration = Record::declaration();
  std::size_t count = 0;
  records::declare::each_field(declaration, [&](const auto& field) {
    count += owned_buffers(record.*field.member);
    return true;
  });
  return count;
}

inline std::size_t owned_buffers(const cli::LiveCommands& commands) {
  return std::visit([](const auto& record) { return record_buffers(record); }, commands.value);
}

inline std::size_t owned_buffers(const cli::Commands& commands) {
  return std::visit([](const auto& record) { return record_buffers(record); }, commands.value);
}

// The buffers that `result` owns: those of its record, or the one text of a failure.
inline std::size_t owned_buffers(const cli::ParseResult& result) {
  if (!result) {
    return 1;
  }
  return result->command ? owned_buffers(*result->command) : 0;
}

// The most allocations one parse may make by the goal: one per owned buffer, plus one.
inline std::size_t allocation_budget(const cli::ParseResult& result) {
  return owned_buffers(result) + 1;
}

}  // namespace vesk::bench
