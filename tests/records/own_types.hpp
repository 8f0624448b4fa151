#pragma once

// Types of value that only the record layer's own tests know, each one descriptor: a duration
// (eight bytes, which travel from the match to the record), a choice among words and a host with
// its port (a value parsed again when the record is filled).
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "vesk/records/value_types.hpp"

namespace own_types {

namespace cmdline = vesk::cmdline;

// A duration such as `90s`, `5m` or `2h`, kept in seconds.
struct Duration {
  std::uint64_t seconds = 0;
  bool operator==(const Duration&) const = default;
};

enum class Level { low, high };

inline constexpr vesk::records::ChoiceWord<Level> level_words[] = {
    {"low", Level::low, "Only what failed"}, {"high", Level::high, "Everything"}};

// `example.org:80`: a host and a port from 1 to 65535.
struct Endpoint {
  std::string host;
  std::uint16_t port = 0;
  bool operator==(const Endpoint&) const = default;
};

}  // namespace own_types

template <>
struct vesk::records::ValueDescriptor<own_types::Duration> {
  static constexpr std::string_view name = "duration";
  static constexpr std::optional<cmdline::Rejection> parse(std::string_view word,
                                                           own_types::Duration& out) {
    const cmdline::Rejection rejection{.reason = "expected a number and a unit: s, m or h"};
    if (word.size() < 2) {
      return rejection;
    }
    std::uint64_t count = 0;
    for (const char digit : word.substr(0, word.size() - 1)) {
      if (digit < '0' || digit > '9' || count > 1'000'000'000) {
        return rejection;
      }
      count = count * 10 + static_cast<std::uint64_t>(digit - '0');
    }
    switch (word.back()) {
      case 's':
        out.seconds = count;
        return std::nullopt;
      case 'm':
        out.seconds = count * 60;
        return std::nullopt;
      case 'h':
        out.seconds = count * 3600;
        return std::nullopt;
      default:
        return rejection;
    }
  }
  static void append_text(std::string& out, const own_types::Duration& value) {
    out += word(value);
  }
  static std::string word(const own_types::Duration& value) {
    return std::to_string(value.seconds) + "s";
  }
};

template <>
struct vesk::records::ValueDescriptor<own_types::Level>
    : vesk::records::ChoiceOf<own_types::Level, own_types::level_words> {
  static constexpr std::string_view name = "level";
};

template <>
struct vesk::records::ValueDescriptor<own_types::Endpoint> {
  static constexpr std::string_view name = "endpoint";
  static std::optional<cmdline::Rejection> parse(std::string_view word, own_types::Endpoint& out) {
    const cmdline::Rejection rejection{.reason =
                                           "expected a host and a port, such as example.org:80"};
    const std::size_t colon = word.rfind(':');
    if (colon == std::string_view::npos || colon == 0) {
      return rejection;
    }
    const char* const end = word.data() + word.size();
    std::uint16_t port = 0;
    const auto read = std::from_chars(word.data() + colon + 1, end, port);
    if (read.ec != std::errc() || read.ptr != end || port == 0) {
      return rejection;
    }
    out.host.assign(word.substr(0, colon));
    out.port = port;
    return std::nullopt;
  }
  static void append_text(std::string& out, const own_types::Endpoint& value) {
    out += word(value);
  }
  static std::string word(const own_types::Endpoint& value) {
    return value.host + ':' + std::to_string(value.port);
  }
};
