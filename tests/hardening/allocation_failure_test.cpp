#include <gtest/gtest.h>

#include <cstddef>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "command_lines.hpp"
#include "failing_allocations.hpp"
#include "vesk/cli/parse.hpp"

// When the heap runs out, a parse throws std::bad_alloc to its caller, as its header promises:
// nothing inside catches it and hands back a half-filled record or a failure that would pass for
// a mistake of the user. Every allocation of a parse is made to fail in turn.
namespace vesk::cli {
namespace {

using hardening::FailingAllocations;
using Line = command_lines::Words;

std::size_t allocations_of_a_parse(const Line& line) {
  std::optional<ParseResult> result;
  std::size_t made = 0;
  {
    const FailingAllocations counting(std::nullopt);
    result.emplace(parse_command_line(std::span<const std::string_view>(line)));
    made = counting.made();
  }
  return made;
}

// Whether the parse threw std::bad_alloc when its allocation number `failing` failed.
bool throws_bad_alloc(const Line& line, std::size_t failing) {
  std::optional<ParseResult> result;
  try {
    const FailingAllocations failing_one(failing);
    result.emplace(parse_command_line(std::span<const std::string_view>(line)));
  } catch (const std::bad_alloc&) {
    return true;
  }
  return false;
}

TEST(AllocationFailure, EveryFailedAllocationOfAParseReachesTheCallerAsBadAlloc) {
  std::vector<Line> lines = {
      {"vesk", "--help"},
      {"vesk", "help", "live", "fork"},
      // A suggestion is searched for and the word is escaped in the message.
      {"vesk", "snd-this-is-a-long-mistyped-word\x01", "target"},
      {"vesk", "send", "a-target-longer-than-fifteen-bytes", "a-sender-also-longer-than-that"},
  };
  Line trailing_list = {"vesk", "live", "context-save", "selfid"};
  trailing_list.insert(trailing_list.end(), 100, "a-word-of-a-summary-longer-than-small");
  lines.push_back(trailing_list);
  const std::vector<Line> every_line = command_lines::every_words();
  lines.insert(lines.end(), every_line.begin(), every_line.end());

  std::size_t lines_that_allocate = 0;
  for (const Line& line : lines) {
    SCOPED_TRACE(command_lines::joined(line));
    const std::size_t allocations = allocations_of_a_parse(line);
    lines_that_allocate += allocations > 0 ? 1 : 0;
    for (std::size_t failing = 0; failing < allocations; ++failing) {
      EXPECT_TRUE(throws_bad_alloc(line, failing)) << "allocation " << failing << " failed";
    }
  }
  EXPECT_GT(lines_that_allocate, 5U) << "the test no longer reaches the allocations of a parse";
}

// The definition and a match against it live in storage sized for the grammar at compile time;
// were it too small, the arena would take the rest from the heap without a word. A line whose
// record owns no heap memory (short texts, no list) shows that: its parse allocates nothing.
TEST(AllocationFailure, TheDefinitionAndTheMatchTakeNoHeapMemory) {
  const Line lines[] = {
      {"vesk", "hook-check"},
      {"vesk", "--version"},
      {"vesk", "poll", "myid", "listen", "--setup", "--live", "--psyche"},
      {"vesk", "poll", "myid", "--timeout=007", "--pulse-interval", "+30", "--once"},
      {"vesk", "_echo-commune", "--force", "uuid1", "selfid", "psyche1", "--forward-to-self"},
      {"vesk", "live", "fork", "waffle", "myid", "--period", "7"},
      {"vesk", "live", "signoff", "myid", "yes", "-m", "done"},
      {"vesk", "live", "pick-spec", "--resolve", "tovren"},
  };
  for (const Line& line : lines) {
    SCOPED_TRACE(command_lines::joined(line));
    EXPECT_EQ(allocations_of_a_parse(line), 0U);
  }
}

}  // namespace
}  // namespace vesk::cli
