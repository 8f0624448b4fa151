/*
 * Turns a parse result into an assertion result that explains a failure.
 */
#include "parse_expectations.hpp"

namespace vesk::checks {

testing::AssertionResult holds_subcommand(const cli::ParseResult& parsed) {
  if (!parsed) {
    const cli::ParseFailure& failure = parsed.error();
    return testing::AssertionFailure()
           << "the parse failed (" << cmdline::error_kind_name(failure.kind())
           << "): " << failure.message();
  }
  // Reached only with a record present, so reading through parsed is valid.
  if (!parsed->command) {
    return testing::AssertionFailure() << "the parse gave no subcommand";
  }
  return testing::AssertionSuccess();
}

}  // namespace vesk::checks
