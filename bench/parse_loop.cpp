// Repeats one measured operation a given number of times and nothing else, so that an
// instruction counter run once with 0 and once with N repetitions gives the exact cost of one
// (bench/callgrind.sh does that). Usage: vesk_parse_loop WHAT COUNT, where WHAT is the name of a
// line of bench_lines.hpp or of the check lines, `all_43` (the check lines in turn), `definition`
// (building the definition alone) or `trailing_list/N` (the scaling line with N extra words).

#include <charconv>
#include <cstddef>
#include <cstdio>
#include <span>
#include <string_view>
#include <system_error>
#include <vector>

#include "bench_lines.hpp"
#include "vesk/cli/grammar.hpp"
#include "vesk/cli/parse.hpp"
#include "vesk/cmdline/definition/definition.hpp"
#include "vesk/records/record_set.hpp"

namespace vesk::bench {
namespace {

using Words = std::vector<std::string_view>;

bool parse_number(std::string_view text, std::size_t& number) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size();
}

// The lines that `what` names; empty for an unknown name.
std::vector<Words> lines_named(std::string_view what) {
  if (what == "all_43") {
    std::vector<Words> lines;
    for (const NamedLine& line : check_lines) {
      lines.push_back(split_words(line.text));
    }
    return lines;
  }
  constexpr std::string_view trailing_prefix = "trailing_list/";
  if (what.starts_with(trailing_prefix)) {
    std::size_t extra = 0;
    if (!parse_number(what.substr(trailing_prefix.size()), extra)) {
      return {};
    }
    return {trailing_list_words(extra)};
  }
  for (const auto& table :
       {std::span<const NamedLine>(headline_lines), std::span<const NamedLine>(check_lines)}) {
    for (const NamedLine& line : table) {
      if (line.name == what) {
        return {split_words(line.text)};
      }
    }
  }
  return {};
}

// Kept apart so that the optimiser cannot fold the work of one repetition into the next.
[[gnu::noinline]] bool parse_once(const Words& words) {
  const cli::ParseResult result = cli::parse_command_line(words);
  return static_cast<bool>(result);
}

[[gnu::noinline]] bool build_definition_once() {
  cmdline::ArenaStorage<records::detail::storage_bytes<cli::Commands>()> storage;
  cmdline::Definition definition("vesk", storage.bytes);
  cli::declare_top_level(definition.root());
  return definition.root().has_subcommands();
}

int run(std::string_view what, std::size_t count) {
  std::size_t succeeded = 0;
  if (what == "definition") {
    for (std::size_t i = 0; i < count; ++i) {
      if (build_definition_once()) {
        ++succeeded;
      }
    }
  } else {
    const std::vector<Words> lines = lines_named(what);
    if (lines.empty()) {
      std::fprintf(stderr, "vesk_parse_loop: no line named '%.*s'\n", static_cast<int>(what.size()),
                   what.data());
      return 2;
    }
    for (std::size_t i = 0; i < count; ++i) {
      for (const Words& words : lines) {
        if (parse_once(words)) {
          ++succeeded;
        }
      }
    }
  }
  std::printf("%zu succeeded\n", succeeded);
  return 0;
}

}  // namespace
}  // namespace vesk::bench

int main(int argc, char** argv) {
  std::size_t count = 0;
  if (argc != 3 || !vesk::bench::parse_number(argv[2], count)) {
    std::fprintf(stderr, "usage: vesk_parse_loop WHAT COUNT\n");
    return 2;
  }
  return vesk::bench::run(argv[1], count);
}
