// The README's records program as it stood before the record layer became a library of its own,
// kept so that programs written against that README go on compiling (with deprecation warnings)
// and doing the same for this minor version.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <vesk/cli/parse_records.hpp>
#include <vesk/cmdline/program.hpp>

namespace cli = vesk::cli;
namespace cmdline = vesk::cmdline;

// A duration such as `90s`, `5m` or `2h`, kept in seconds.
struct Duration {
  std::uint64_t seconds = 0;
  bool operator==(const Duration&) const = default;
};

// Splits the word into its last letter, the unit, and the count before it, and writes seconds once
// both are accepted: 5m gives count 5 and unit 60, so 300. An empty result means that the word was
// accepted.
std::optional<cmdline::Rejection> check_duration(std::string_view word, std::uint64_t& seconds) {
  const cmdline::Rejection rejection{.reason = "expected a number and a unit: s, m or h"};
  // Zero marks a word without a known unit, an empty word included. For 5y the count reads as 5,
  // so it is the zero unit that refuses the word.
  const std::uint64_t unit = word.ends_with('s')   ? 1
                             : word.ends_with('m') ? 60
                             : word.ends_with('h') ? 3600
                                                   : 0;
  std::uint64_t count = 0;
  // The rejection from unsigned32 serves as a yes or no; its reason is dropped, so a bad count and
  // a bad unit get the same message.
  if (cmdline::value_checks::unsigned32(word.substr(0, word.size() - 1), count) || unit == 0) {
    return rejection;
  }
  seconds = count * unit;
  return std::nullopt;
}

constexpr cmdline::ValueType duration_type{.name = "duration", .check = &check_duration};

// Has to stand before Timers, whose declaration binds a Duration field: a specialisation must be
// declared before its first use.
template <>
struct cli::FieldTraits<Duration> {
  static constexpr const cmdline::ValueType& type = duration_type;
  static constexpr cmdline::ArgKind kind = cmdline::ArgKind::Single;
  static constexpr bool required = true;
  // Takes the number the match has already converted instead of reading the word again. Returns
  // false and leaves out unchanged when the match holds no value for the id.
  static bool take(const FillContext&, cmdline::Matches& matches, std::string_view id,
                   Duration& out, std::optional<cmdline::Failure>&) {
    const auto value = matches.take_value(id, type);
    if (value) {
      out.seconds = value->converted;
    }
    return value.has_value();
  }
  static void append_text(std::string& out, const Duration& value) {
    out += std::to_string(value.seconds) + "s";
  }
  // Gives back one word in seconds, whatever unit was typed: 2h comes back as 7200s, which
  // check_duration reads with unit 1 as the same 7200.
  static void append_words(std::vector<std::string>& out, const Duration& value) {
    out.push_back(std::to_string(value.seconds) + "s");
  }
};

struct Timers {
  struct Start {
    std::string name;
    Duration after;
    bool operator==(const Start&) const = default;
    static constexpr auto declaration() {
      using namespace cli::declare;
      return command({"start", "Start", "Start a timer"},
                     positional<"name">(&Start::name, {.help = "What the timer is for"}),
                     positional<"after">(&Start::after, {.help = "When it rings, e.g. 5m"}));
    }
  };
  struct Clear {
    bool all = false;
    bool operator==(const Clear&) const = default;
    static constexpr auto declaration() {
      using namespace cli::declare;
      return command({"clear", "Clear", "Clear timers"},
                     option<"all">(&Clear::all, {.help = "Also those still running"}));
    }
  };
  using Variant = std::variant<Start, Clear>;
  Variant value;
};

int main(int argc, char** argv) {
  static constexpr cli::Program program{
      .word = "timers", .about = "Keeps your timers", .version = "0.1.0"};
  return cmdline::run(
      program.word,
      [&](const cmdline::RenderOptions& options) {
        return cli::parse_records<Timers>(program, cmdline::WordList(argc, argv), options);
      },
      [](const Timers& timers) {
        // get_if yields null when the variant holds Clear, which is then printed in its text form.
        if (const auto* start = std::get_if<Timers::Start>(&timers.value)) {
          std::printf("%s rings in %llu s\n", start->name.c_str(),
                      static_cast<unsigned long long>(start->after.seconds));
        } else {
          std::printf("%s\n", cli::to_text_form(timers).c_str());
        }
        return cmdline::exit_status::success;
      });
}
