/*
 * Builds a table in which entries pass, fail, get skipped or end early on purpose, and hands it to
 * the same run_checks that the real checks use. Small constexpr helpers change copies of the
 * descriptors to set what the runner should expect, while one shared body, fed different words,
 * produces the outcomes.
 */
#include <array>
#include <initializer_list>
#include <string_view>

#include "check_descriptor.hpp"
#include "gtest_runner.hpp"
#include "parse_expectations.hpp"

// A small table that shows what the runner does with each kind of verdict. The contract test
// runs it in a child process and reads the report.
namespace vesk::checks {
namespace {

using cli::Commands;
using cli::OptionalText;
using cli::ParseResult;

// The descriptor is taken by value, so the helper changes a copy and can be used inside the
// constexpr table.
constexpr CheckDescriptor ignored(CheckDescriptor check, std::string_view message) {
  check.ignored = true;
  check.ignore_message = message;
  return check;
}

constexpr CheckDescriptor ending_abruptly(CheckDescriptor check) {
  check.abrupt_end = {.expected = AbruptEnd::Expected::yes};
  return check;
}

// Stricter than ending_abruptly: the failure message must also contain text.
constexpr CheckDescriptor ending_abruptly_with(CheckDescriptor check, std::string_view text) {
  check.abrupt_end = {.expected = AbruptEnd::Expected::with_text, .text = text};
  return check;
}

// The entry reports failure whatever Body did, which tests the verdict separately from GoogleTest
// assertions.
template <void (*Body)()>
Verdict run_body_then_report_failure() {
  Body();
  return Verdict::failure("the entry reports a failure of its own");
}

template <void (*Body)()>
constexpr CheckDescriptor answering_with_failure(CheckDescriptor check) {
  check.entry = &run_body_then_report_failure<Body>;
  return check;
}

// The shape of a check of "vesk" "send" "target" "from", fed other words.
void expect_send_target_from(std::initializer_list<std::string_view> words) {
  // A failing assertion returns from this helper alone, not from its caller. The calling checks
  // have nothing after the call, so they end there too.
  const ParseResult parsed = cli::parse_command_line(words);
  ASSERT_TRUE(holds_subcommand(parsed));
  const Commands& commands = *parsed->command;
  const auto* send = commands.get_if<Commands::Send>();
  if (send == nullptr) {
    FAIL() << "expected Send, got " << cli::to_text_form(commands);
  }
  ASSERT_EQ(send->target, "target");
  ASSERT_EQ(send->from, OptionalText("from"));
}

// Gets as far as the last comparison, where "other" differs from "from".
CK(differing_field) {
  expect_send_target_from({"vesk", "send", "target", "other"});
}

CK(ends_abruptly_as_expected) {
  expect_send_target_from({"vesk", "ring", "target", "from"});
}

CK(ends_abruptly_with_expected_text) {
  expect_send_target_from({"vesk", "ring", "target", "from"});
}

// Its message begins "expected Send", so the text "expected Ring" set in the table is not found.
CK(ends_abruptly_with_other_text) {
  expect_send_target_from({"vesk", "ring", "target", "from"});
}

// The runner must skip before calling the body; this message appears if it does not.
CK(ignored_check) {
  FAIL() << "an ignored check ran";
}

CK(parse_failure) {
  expect_send_target_from({"vesk", "send", "target", "--bogus"});
}

CK(passing) {
  expect_send_target_from({"vesk", "send", "target", "from"});
}

// Nothing fails in the body, and that is what the runner must report here.
CK(returns_although_abrupt_end_expected) {
  expect_send_target_from({"vesk", "send", "target", "from"});
}

CK(returns_failure_verdict) {
  expect_send_target_from({"vesk", "send", "target", "from"});
}

// Same words as ends_abruptly_as_expected, but with no abrupt end declared, so the failure counts
// as an ordinary one.
CK(wrong_variant) {
  expect_send_target_from({"vesk", "ring", "target", "from"});
}

constexpr std::array contract_table{
    differing_field_descriptor,
    ending_abruptly(ends_abruptly_as_expected_descriptor),
    ending_abruptly_with(ends_abruptly_with_expected_text_descriptor, "expected Send, got Ring"),
    ending_abruptly_with(ends_abruptly_with_other_text_descriptor, "expected Ring"),
    ignored(ignored_check_descriptor, "left out of this run on purpose"),
    parse_failure_descriptor,
    passing_descriptor,
    ending_abruptly(returns_although_abrupt_end_expected_descriptor),
    answering_with_failure<returns_failure_verdict>(returns_failure_verdict_descriptor),
    wrong_variant_descriptor,
};

static_assert(in_name_order(contract_table));
static_assert(names_start_at_column(contract_table, 4));

}  // namespace
}  // namespace vesk::checks

// A full run returns exit_failed, since returns_failure_verdict cannot pass.
int main(int argc, char** argv) {
  return vesk::checks::run_checks("runner_contract", vesk::checks::contract_table, argc, argv);
}
