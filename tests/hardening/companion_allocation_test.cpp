#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "failing_allocations.hpp"
#include "vesk/cli/grammar.hpp"
#include "vesk/cmdline/completion/completion.hpp"
#include "vesk/cmdline/console/console.hpp"
#include "vesk/cmdline/failures/failure.hpp"

// vesk-complete's own main, compiled here as a function the test calls, so that its allocations
// can be made to fail one at a time. Its headers are included above, out of the macro's reach.
int vesk_complete_main(int argc, char** argv);
#define main vesk_complete_main
#include "app/complete.cpp"
#undef main

namespace vesk::cmdline {
namespace {

// Each allocation of an answer is made to fail in turn: the companion ends with the status of an
// exhausted heap and writes nothing. Once every allocation succeeds, it writes the answer whole,
// byte for byte as the engine gives it.
TEST(Companion, EndsOutOfMemoryWhenAnAllocationFailsAndOtherwiseWritesTheWholeAnswer) {
  Definition definition(cli::program_word);
  cli::declare_top_level(definition.root());
  const std::vector<std::string_view> request = {"words", "1", "vesk", ""};
  const std::optional<std::string> expected = answer_completion_request(definition.root(), request);
  ASSERT_TRUE(expected.has_value());

  std::vector<std::string> words = {"vesk-complete"};
  words.insert(words.end(), request.begin(), request.end());
  std::vector<char*> argv;
  for (std::string& word : words) {
    argv.push_back(word.data());
  }
  argv.push_back(nullptr);
  const int argc = static_cast<int>(words.size());

  for (std::size_t succeeding = 0;; ++succeeding) {
    SCOPED_TRACE(succeeding);
    testing::internal::CaptureStdout();
    int status = 0;
    {
      const hardening::FailingAllocations failing(succeeding);
      status = vesk_complete_main(argc, argv.data());
    }
    const std::string written = testing::internal::GetCapturedStdout();
    if (status == exit_status::success) {
      EXPECT_GT(succeeding, 0U);
      EXPECT_EQ(written, *expected);
      break;
    }
    ASSERT_EQ(status, exit_status::out_of_memory);
    EXPECT_EQ(written, "");
  }
}

}  // namespace
}  // namespace vesk::cmdline
