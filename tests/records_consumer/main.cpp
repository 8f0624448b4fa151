// A program on the record layer alone, built against an installed vesk, as a subproject and with
// pkg-config: its own Duration, Commands and program, named as vesk's grammar names its own, and a
// failure of its own after the parse (a wait of 0m).
// The layer brings no name of that grammar, so the field traits of `Duration` below find this
// program's type, and the program links without vesk's grammar library.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <vesk/records/run.hpp>

namespace records = vesk::records;
namespace cmdline = vesk::cmdline;

// A number of minutes followed by `m`.
struct Duration {
  std::uint64_t minutes = 0;
  bool operator==(const Duration&) const = default;
};

namespace {

std::optional<cmdline::Rejection> check_duration(std::string_view word, std::uint64_t& minutes) {
  if (!word.ends_with('m') ||
      cmdline::value_checks::unsigned32(word.substr(0, word.size() - 1), minutes)) {
    return cmdline::Rejection{.reason = "expected minutes, such as 5m"};
  }
  return std::nullopt;
}

constexpr cmdline::ValueType duration_type{.name = "duration", .check = &check_duration};

}  // namespace

template <>
struct records::FieldTraits<Duration> {
  static constexpr const cmdline::ValueType& type = duration_type;
  static constexpr cmdline::ArgKind kind = cmdline::ArgKind::Single;
  static constexpr bool required = true;
  static bool take(const FillContext&, cmdline::Matches& matches, std::string_view id,
                   Duration& out, std::optional<cmdline::Failure>&) {
    const auto value = matches.take_value(id, type);
    if (value) {
      out.minutes = value->converted;
    }
    return value.has_value();
  }
  static void append_text(std::string& out, const Duration& value) {
    out += std::to_string(value.minutes) + "m";
  }
  static void append_words(std::vector<std::string>& out, const Duration& value) {
    out.push_back(std::to_string(value.minutes) + "m");
  }
};

struct Commands {
  struct Wait {
    Duration after;
    std::optional<std::string> reason;
    bool operator==(const Wait&) const = default;
    static constexpr auto declaration() {
      using namespace records::declare;
      return command({"wait", "Wait", "Wait a while"},
                     positional<"after">(&Wait::after, {.help = "How long, e.g. 5m"}),
                     option<"reason">(&Wait::reason, {.help = "Why"}));
    }
  };
  struct Stop {
    bool all = false;
    bool operator==(const Stop&) const = default;
    static constexpr auto declaration() {
      using namespace records::declare;
      return command({"stop", "Stop", "Stop waiting"}, option<"all">(&Stop::all));
    }
  };
  using Variant = std::variant<Wait, Stop>;
  Variant value;
};

int main(int argc, char** argv) {
  static constexpr records::Program program{
      .word = "waiter", .about = "Waits for you", .version = "1.0.0"};
  return records::run<Commands>(program, argc, argv, [](const Commands& commands) {
    const auto* wait = std::get_if<Commands::Wait>(&commands.value);
    if (wait != nullptr && wait->after.minutes == 0) {
      return records::present_failure(
          cmdline::Failure(cmdline::ErrorKind::InvalidValue, "a wait takes at least 1m"), program,
          commands);
    }
    std::printf("%s\n", records::to_text_form(commands).c_str());
    return cmdline::exit_status::success;
  });
}
