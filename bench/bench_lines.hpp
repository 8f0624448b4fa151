#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>
#include <vector>

#include "command_lines.hpp"

// The command lines that the performance figures are taken on, shared by the benchmarks and by
// the instruction-count driver so that both measure the same words.
namespace vesk::bench {

using command_lines::check_lines;
using command_lines::NamedLine;
using command_lines::split_words;

// The lines the performance goals name, one benchmark each.
inline constexpr NamedLine headline_lines[] = {
    {"send", "vesk send target from"},
    {"poll_session_id_timeout", "vesk poll myid --session-id abc-123-uuid --timeout 700"},
    {"live_start_period", "vesk live start waffle --period 600"},
    {"live_amend_signoff", "vesk live amend-signoff tovren extra work done"},
    {"echo_commune", "vesk _echo-commune --force uuid1 selfid psyche1 --forward-to-self"},
    {"hook_check", "vesk hook-check"},
    {"unknown_subcommand", "vesk foobar", false},
};

// The line whose trailing list grows in the scaling figures; the extra words follow it.
inline constexpr std::string_view trailing_list_line = "vesk live context-save selfid";

// `trailing_list_line` followed by `extra` ordinary words of a summary.
inline std::vector<std::string_view> trailing_list_words(std::size_t extra) {
  static constexpr std::string_view summary_words[] = {"context", "saved",  "after", "the",
                                                       "long",    "review", "of",    "phase"};
  std::vector<std::string_view> words = split_words(trailing_list_line);
  words.reserve(words.size() + extra);
  for (std::size_t i = 0; i < extra; ++i) {
    words.push_back(summary_words[i % std::size(summary_words)]);
  }
  return words;
}

}  // namespace vesk::bench
