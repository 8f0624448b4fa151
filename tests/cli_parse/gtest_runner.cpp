/*
 * Turns a table of check descriptors into GoogleTest tests and runs them. After GoogleTest has
 * taken its own arguments and the rest are checked, run registers a factory per descriptor; the
 * DescribedCheck it makes calls the entry and compares the outcome with what the descriptor
 * expects.
 */
#include "gtest_runner.hpp"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace vesk::checks {
namespace {

class DescribedCheck : public testing::Test {
 public:
  explicit DescribedCheck(const CheckDescriptor& check) : check_(check) {}

 private:
  void TestBody() override {
    if (check_.ignored) {
      // GTEST_SKIP returns from TestBody, so the entry of an ignored check is not called.
      GTEST_SKIP() << check_.ignore_message.value_or("");
    }
    if (check_.abrupt_end.expected == AbruptEnd::Expected::no) {
      // Failed assertions inside the entry reach GoogleTest directly; the returned verdict is a
      // second way to fail.
      const Verdict verdict = check_.entry();
      if (!verdict.passed()) {
        ADD_FAILURE_AT(file_.c_str(), line_) << verdict.failure_message();
      }
      return;
    }
    require_abrupt_end();
  }

  // Runs the check with its assertion reports caught, so that the abrupt end it must have does
  // not fail this test by itself.
  void require_abrupt_end() {
    testing::TestPartResultArray reports;
    std::optional<Verdict> verdict;
    {
      // The inner block ends the interception before the reports are judged. Otherwise the
      // failures added below would be caught as well and not fail the test.
      const testing::ScopedFakeTestPartResultReporter catch_reports(
          testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &reports);
      verdict = check_.entry();
    }
    const testing::TestPartResult* abrupt_end = nullptr;
    for (int i = 0; i < reports.size(); ++i) {
      const testing::TestPartResult& report = reports.GetTestPartResult(i);
      // The first fatal report is taken as the abrupt end. Later fatal ones and the non-fatal
      // failures are passed on and fail the test.
      if (report.fatally_failed() && abrupt_end == nullptr) {
        abrupt_end = &report;
      } else if (report.failed()) {
        ADD_FAILURE_AT(report.file_name(), report.line_number()) << report.message();
      }
    }
    if (abrupt_end == nullptr) {
      ADD_FAILURE_AT(file_.c_str(), line_)
          << "the check was expected to end abruptly, but it returned "
          << (verdict->passed() ? std::string("normally")
                                : "the failure: " + std::string(verdict->failure_message()));
      return;
    }
    const std::string_view message = abrupt_end->message();
    if (check_.abrupt_end.expected == AbruptEnd::Expected::with_text &&
        message.find(check_.abrupt_end.text) == std::string_view::npos) {
      ADD_FAILURE_AT(file_.c_str(), line_)
          << "the check ended abruptly, but its failure message does not contain the "
             "expected text\n"
          << "failure message: " << message << "\n"
          << "  expected text: " << check_.abrupt_end.text;
    }
  }

  // Must stay declared before file_ and line_, whose initializers read it.
  const CheckDescriptor& check_;
  // Where the runner reports what it finds wrong with a check as a whole.
  const std::string file_{check_.span.file};
  const int line_ = static_cast<int>(check_.span.start_line);
};

template <class Char>
bool arguments_usable(int argc, Char** argv) {
  bool usable = true;
  for (int i = 1; i < argc; ++i) {
    // Message also accepts wide strings and yields UTF-8, so one comparison serves both argument
    // types.
    const std::string argument = (testing::Message() << argv[i]).GetString();
    // GoogleTest leaves its help flag in place after printing the help.
    if (argument != "--help") {
      std::cerr << "unknown argument: " << argument
                << " (run with --help for the arguments that are taken)\n";
      usable = false;
    }
  }
  return usable;
}

template <class Char>
int run(std::string_view suite, std::span<const CheckDescriptor> table, int argc, Char** argv) {
  // Removes the arguments GoogleTest recognizes and lowers argc, so it must run before
  // arguments_usable.
  testing::InitGoogleTest(&argc, argv);
  if (!arguments_usable(argc, argv)) {
    return exit_failed;
  }
  const std::string suite_name(suite);
  for (const CheckDescriptor& check : table) {
    // The lambda refers to the table's own element, which is read when the tests run, after this
    // loop.
    testing::RegisterTest(suite_name.c_str(), std::string(check.name).c_str(), nullptr, nullptr,
                          std::string(check.span.file).c_str(),
                          static_cast<int>(check.span.start_line),
                          [&check]() -> DescribedCheck* { return new DescribedCheck(check); });
  }
  return RUN_ALL_TESTS() == 0 ? exit_all_passed : exit_failed;
}

}  // namespace

int run_checks(std::string_view suite, std::span<const CheckDescriptor> table, int argc,
               char** argv) {
  return run(suite, table, argc, argv);
}

int run_checks(std::string_view suite, std::span<const CheckDescriptor> table, int argc,
               wchar_t** argv) {
  return run(suite, table, argc, argv);
}

}  // namespace vesk::checks
