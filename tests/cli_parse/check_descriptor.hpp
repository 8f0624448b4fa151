#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <source_location>
#include <span>
#include <string>
#include <string_view>
#include <utility>

// The check table as the runner receives it: one static, read-only descriptor per check. Nothing
// here knows which runner executes the checks.
namespace vesk::checks {

// What a check's entry answers once it has run.
class Verdict {
 public:
  static Verdict success() { return Verdict(std::nullopt); }
  static Verdict failure(std::string message) { return Verdict(std::move(message)); }

  bool passed() const { return !failure_message_.has_value(); }
  std::string_view failure_message() const {
    return failure_message_ ? std::string_view(*failure_message_) : std::string_view();
  }

 private:
  explicit Verdict(std::optional<std::string> failure_message)
      : failure_message_(std::move(failure_message)) {}

  std::optional<std::string> failure_message_;
};

using CheckEntry = Verdict (*)();

enum class CheckKind : std::uint8_t { unit, integration, documentation, other };

// An abrupt end is a fatal assertion failure inside the check. A check that expects one passes
// only when it ends that way, and, with `with_text`, only when the failure message contains
// `text`.
struct AbruptEnd {
  enum class Expected : std::uint8_t { no, yes, with_text };
  Expected expected = Expected::no;
  std::string_view text;
};

// Lines and columns count from 1; the end column is one past the last character.
struct SourceSpan {
  std::string_view file;
  std::uint32_t start_line = 0;
  std::uint32_t start_column = 0;
  std::uint32_t end_line = 0;
  std::uint32_t end_column = 0;
};

struct CheckDescriptor {
  std::string_view name;
  bool ignored = false;
  std::optional<std::string_view> ignore_message;
  AbruptEnd abrupt_end;
  SourceSpan span;
  CheckKind kind = CheckKind::integration;
  CheckEntry entry = nullptr;
};

// The entry adapter of a check body. A failed assertion ends the body early and is recorded by
// the runner, which turns it into the check's failure; a body that returns has nothing more to
// say, so the adapter answers success.
template <void (*Body)()>
Verdict run_body() {
  Body();
  return Verdict::success();
}

// The span of a check's name that starts `offset` columns after `start` on the same line.
consteval SourceSpan name_span(std::string_view name, std::source_location start,
                               std::uint32_t offset) {
  const std::uint32_t column = start.column() + offset;
  return {.file = start.file_name(),
          .start_line = start.line(),
          .start_column = column,
          .end_line = start.line(),
          .end_column = column + static_cast<std::uint32_t>(name.size())};
}

// The byte-wise order in which the runner lists the checks, with no name twice.
consteval bool in_name_order(std::span<const CheckDescriptor> table) {
  return std::ranges::adjacent_find(table, [](const CheckDescriptor& a, const CheckDescriptor& b) {
           return a.name >= b.name;
         }) == table.end();
}

consteval bool names_start_at_column(std::span<const CheckDescriptor> table, std::uint32_t column) {
  return std::ranges::all_of(
      table, [column](const CheckDescriptor& check) { return check.span.start_column == column; });
}

}  // namespace vesk::checks

// Declares the integration check `check_name`; its body follows as a function block. Each check
// is declared at the start of a line, so the name sits right after the three characters of the
// macro call, and its descriptor, `<check_name>_descriptor`, records the line and columns of the
// name as the compiler sees them.
#define CK(check_name)                                                                  \
  void check_name();                                                                    \
  constexpr ::vesk::checks::CheckDescriptor check_name##_descriptor{                    \
      .name = #check_name,                                                              \
      .span = ::vesk::checks::name_span(#check_name, std::source_location::current(),   \
                                        static_cast<std::uint32_t>(sizeof("CK(") - 1)), \
      .kind = ::vesk::checks::CheckKind::integration,                                   \
      .entry = &::vesk::checks::run_body<check_name>};                                  \
  void check_name()
