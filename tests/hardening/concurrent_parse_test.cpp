#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <latch>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "command_lines.hpp"
#include "vesk/cli/parse.hpp"

// Parses the same command lines from many threads at once and requires every answer to equal
// the one-thread answer. Built under ThreadSanitizer too, where any shared state between
// parses shows up as a data race.
namespace vesk::cli {
namespace {

using Line = command_lines::Words;

struct Outcome {
  std::optional<Cli> record;
  ErrorKind kind{};
  std::string rendered;
  bool operator==(const Outcome&) const = default;
};

Outcome outcome_of(const ParseResult& result) {
  if (result) {
    return {result.value(), {}, {}};
  }
  return {std::nullopt, result.error().kind(), std::string(result.error().rendered())};
}

// Each thread reaches the parse entry through another overload, so that every form of word
// list is parsed at the same time as the others.
enum class Entry { Views, Strings, Argv };

Outcome parse_through(Entry entry, const Line& line) {
  switch (entry) {
    case Entry::Views:
      return outcome_of(parse_command_line(std::span<const std::string_view>(line)));
    case Entry::Strings: {
      const std::vector<std::string> words(line.begin(), line.end());
      return outcome_of(parse_command_line(std::span<const std::string>(words)));
    }
    case Entry::Argv:
      break;
  }
  const std::vector<std::string> words(line.begin(), line.end());
  std::vector<const char*> argv;
  for (const std::string& word : words) {
    argv.push_back(word.c_str());
  }
  return outcome_of(parse_command_line(static_cast<int>(argv.size()), argv.data()));
}

TEST(ConcurrentParse, EightThreadsGiveTheOneThreadAnswers) {
  const std::vector<Line> lines = command_lines::every_words();
  std::vector<Outcome> expected;
  for (const Line& line : lines) {
    expected.push_back(parse_through(Entry::Views, line));
  }

  constexpr std::size_t kThreads = 8;
  constexpr std::size_t kRounds = 10;
  std::latch start(kThreads);
  std::vector<std::vector<std::string>> mismatches(kThreads);
  {
    std::vector<std::jthread> threads;
    for (std::size_t thread = 0; thread < kThreads; ++thread) {
      threads.emplace_back([&, thread] {
        const auto entry = static_cast<Entry>(thread % 3);
        start.arrive_and_wait();
        for (std::size_t round = 0; round < kRounds; ++round) {
          // Threads walk the lines from different starting points, so that different
          // commands are parsed side by side.
          for (std::size_t step = 0; step < lines.size(); ++step) {
            const std::size_t at = (step + thread * 7) % lines.size();
            if (!(parse_through(entry, lines[at]) == expected[at])) {
              mismatches[thread].push_back(command_lines::joined(lines[at]));
            }
          }
        }
      });
    }
  }
  for (std::size_t thread = 0; thread < kThreads; ++thread) {
    EXPECT_THAT(mismatches[thread], ::testing::IsEmpty()) << "thread " << thread;
  }
}

}  // namespace
}  // namespace vesk::cli
