#include <gtest/gtest.h>

#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "command_lines.hpp"
#include "sanitized_build.hpp"
#include "vesk/cli/parse.hpp"

// A parse keeps its whole definition on the caller's stack, so it must fit a small thread
// stack: every line here is parsed on a thread whose stack, thread descriptor and thread-local
// storage included, is 32 KiB, with an inaccessible page below it as a real thread stack has.
// Unoptimised and sanitized frames are several times larger, so the figure only holds for an
// optimised build.
namespace vesk::cli {
namespace {

std::optional<std::string> why_stack_figures_do_not_hold() {
#if defined(VESK_SANITIZED_BUILD)
  return "a sanitizer enlarges every frame";
#elif !defined(NDEBUG)
  return "an unoptimised build has much larger frames";
#else
  return std::nullopt;
#endif
}

constexpr std::size_t small_stack_bytes = 32 * 1024;
constexpr unsigned char untouched = 0xA5;

// A stack of `bytes` above one inaccessible page, filled with `untouched` so that afterwards
// the depth the thread reached can be read from it.
class PatternedStack {
 public:
  explicit PatternedStack(std::size_t bytes)
      : page_(static_cast<std::size_t>(sysconf(_SC_PAGESIZE))), bytes_(bytes) {
    mapping_ =
        mmap(nullptr, page_ + bytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping_ == MAP_FAILED) {
      mapping_ = nullptr;
      return;
    }
    mprotect(mapping_, page_, PROT_NONE);
    std::memset(stack(), untouched, bytes_);
  }
  PatternedStack(const PatternedStack&) = delete;
  PatternedStack& operator=(const PatternedStack&) = delete;
  ~PatternedStack() {
    if (mapping_ != nullptr) {
      munmap(mapping_, page_ + bytes_);
    }
  }

  bool mapped() const { return mapping_ != nullptr; }
  unsigned char* stack() const { return static_cast<unsigned char*>(mapping_) + page_; }
  std::size_t bytes() const { return bytes_; }

  // Bytes from the top of the stack down to the deepest one written.
  std::size_t used() const {
    const unsigned char* begin = stack();
    const unsigned char* end = begin + bytes_;
    const unsigned char* deepest =
        std::find_if(begin, end, [](unsigned char byte) { return byte != untouched; });
    return static_cast<std::size_t>(end - deepest);
  }

 private:
  std::size_t page_;
  std::size_t bytes_;
  void* mapping_ = nullptr;
};

// Runs `work` on a thread of a fresh 32 KiB stack and returns how much of the stack it used,
// thread start-up included.
std::size_t stack_used_by(const std::function<void()>& work) {
  PatternedStack stack(small_stack_bytes);
  EXPECT_TRUE(stack.mapped());
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  EXPECT_EQ(pthread_attr_setstack(&attributes, stack.stack(), stack.bytes()), 0);
  pthread_t thread;
  const int created = pthread_create(
      &thread, &attributes,
      [](void* argument) -> void* {
        (*static_cast<const std::function<void()>*>(argument))();
        return nullptr;
      },
      const_cast<std::function<void()>*>(&work));
  pthread_attr_destroy(&attributes);
  EXPECT_EQ(created, 0);
  if (created != 0) {
    return 0;
  }
  pthread_join(thread, nullptr);
  return stack.used();
}

struct Outcome {
  bool parsed = false;
  ErrorKind kind{};
  std::string text;
  bool operator==(const Outcome&) const = default;
};

Outcome outcome_of(const command_lines::Words& line, const ParseOptions& options) {
  const ParseResult result = parse_command_line(std::span<const std::string_view>(line), options);
  if (result) {
    return {true, {}, result->command ? to_text_form(*result->command) : std::string()};
  }
  return {false, result.error().kind(), std::string(result.error().rendered())};
}

TEST(ParseStack, EveryLineParsesOnAThreadOf32KiB) {
  if (const auto reason = why_stack_figures_do_not_hold()) {
    GTEST_SKIP() << "stack figures hold for optimised builds only: " << *reason;
  }
  const command_lines::Words help_lines[] = {
      {"vesk", "--help"},
      {"vesk", "live", "--help"},
      {"vesk", "help", "live", "fork"},
      {"vesk", "live", "context-save", "--help"},
  };
  std::vector<command_lines::Words> lines(std::begin(help_lines), std::end(help_lines));
  const std::vector<command_lines::Words> every_line = command_lines::every_words();
  lines.insert(lines.end(), every_line.begin(), every_line.end());

  const std::size_t thread_start = stack_used_by([] {});
  std::size_t deepest = 0;
  std::string deepest_line;
  for (const command_lines::Words& line : lines) {
    // Fitted help wraps its lines, another path than the unfitted one.
    for (const std::size_t width : {std::size_t{0}, std::size_t{80}}) {
      SCOPED_TRACE(command_lines::joined(line) + " at width " + std::to_string(width));
      const ParseOptions options{.width = width};
      const Outcome expected = outcome_of(line, options);
      Outcome on_small_stack;
      const std::size_t used = stack_used_by([&] { on_small_stack = outcome_of(line, options); });
      EXPECT_EQ(on_small_stack, expected);
      if (used > deepest) {
        deepest = used;
        deepest_line = command_lines::joined(line);
      }
    }
  }
  // The figure for docs/performance.md: what a parse adds to a thread that does nothing.
  const std::size_t parse_bytes = deepest - thread_start;
  RecordProperty("deepest_parse_stack_bytes", std::to_string(parse_bytes));
  std::cout << "thread start-up: " << thread_start << " bytes of stack; deepest parse ("
            << deepest_line << "): " << parse_bytes << " bytes more\n";
}

}  // namespace
}  // namespace vesk::cli
