// Mistakes a program can make with the public API that the compiler tells it of, one per macro:
// compiled with warnings as errors by the compile-fail tests in CMakeLists.txt, which expect the
// compiler's own message. With no macro set, the same calls used as meant compile without a
// warning, which shows that the messages come from the mistakes.
#include <cstdio>
#include <variant>

#include "vesk/cli/run.hpp"
#include "vesk/cmdline/console/console.hpp"
#include "vesk/records/run.hpp"

namespace {

namespace cli = vesk::cli;
namespace cmdline = vesk::cmdline;
namespace records = vesk::records;

struct Stop {
  bool all = false;
  bool operator==(const Stop&) const = default;
  static constexpr auto declaration() {
    using namespace records::declare;
    return command({"stop", "Stop", "Stop waiting"}, option<"all">(&Stop::all));
  }
};

struct Tool {
  using Variant = std::variant<Stop>;
  Variant value;
};

constexpr records::Program tool{.word = "tool"};

const cmdline::Failure failure(cmdline::ErrorKind::InvalidValue, "out of range");

cmdline::Result<int> parse(const cmdline::RenderOptions&) {
  return 0;
}

int on_value(int) {
  return cmdline::exit_status::success;
}

}  // namespace

// Every call that returns an exit status, its status used.
int sound_uses(int argc, char** argv, const cli::Cli& parsed, const Tool& set) {
  return cmdline::run("tool", parse, on_value) +
         cli::run(argc, argv, [](const cli::Cli&) { return 0; }) +
         records::run<Tool>(tool, argc, argv, [](const Tool&) { return 0; }) +
         cli::present(parsed) + cli::present_failure(failure, *parsed.command) +
         records::present_failure(failure, tool, set) + cmdline::write_failure("tool", failure) +
         cmdline::write_output("tool", stdout, "text") + cmdline::report_out_of_memory("tool") +
         failure.exit_code();
}

#if defined(DISCARDED_ENGINE_RUN)
void discard() {
  cmdline::run("tool", parse, on_value);
}
#elif defined(DISCARDED_CLI_RUN)
void discard(int argc, char** argv) {
  cli::run(argc, argv, [](const cli::Cli&) { return 0; });
}
#elif defined(DISCARDED_RECORDS_RUN)
void discard(int argc, char** argv) {
  records::run<Tool>(tool, argc, argv, [](const Tool&) { return 0; });
}
#elif defined(DISCARDED_PRESENT)
void discard(const cli::Cli& parsed) {
  cli::present(parsed);
}
#elif defined(DISCARDED_CLI_PRESENT_FAILURE)
void discard(const cli::Cli& parsed) {
  cli::present_failure(failure, *parsed.command);
}
#elif defined(DISCARDED_RECORDS_PRESENT_FAILURE)
void discard(const Tool& set) {
  records::present_failure(failure, tool, set);
}
#elif defined(DISCARDED_WRITE_FAILURE)
void discard() {
  cmdline::write_failure("tool", failure);
}
#elif defined(DISCARDED_WRITE_OUTPUT)
void discard() {
  cmdline::write_output("tool", stdout, "text");
}
#elif defined(DISCARDED_OUT_OF_MEMORY_STATUS)
void discard() {
  cmdline::report_out_of_memory("tool");
}
#elif defined(DISCARDED_EXIT_CODE)
void discard() {
  failure.exit_code();
}
#elif defined(ENGINE_PRESENT_FAILURE)
int use_former_name() {
  return cmdline::present_failure("tool", failure);
}
#endif
