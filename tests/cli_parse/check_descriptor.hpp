#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <version>
#ifdef __cpp_lib_source_location
#include <source_location>
#endif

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

// Where the call of the function that takes it as a default argument stands in the source.
struct CallSite {
  const char* file = nullptr;
  std::uint32_t line = 0;
  std::uint32_t column = 0;
};

// std::source_location where the standard library has it; otherwise (clang 14 with libstdc++ 12,
// which lacks the builtin that libstdc++'s needs) the builtins of the compiler.
#ifdef __cpp_lib_source_location
consteval CallSite call_site(std::source_location where = std::source_location::current()) {
  return {.file = where.file_name(), .line = where.line(), .column = where.column()};
}
#else
consteval CallSite call_site(const char* file = __builtin_FILE(), int line = __builtin_LINE(),
                             int column = __builtin_COLUMN()) {
  return {.file = file,
          .line = static_cast<std::uint32_t>(line),
          .column = static_cast<std::uint32_t>(column)};
}
#endif

// The span of the name in `CK(name)`, from the call site of a call inside the macro's expansion.
// The compilers place such a call differently: GCC at the first character of `CK(name)`, clang
// at its closing parenthesis.
consteval SourceSpan name_span(std::string_view name, CallSite macro_call) {
  const auto name_size = static_cast<std::uint32_t>(name.size());
#ifdef __clang__
  const std::uint32_t column = macro_call.column - name_size;
#else
  const std::uint32_t column = macro_call.column + static_cast<std::uint32_t>(sizeof("CK(") - 1);
#endif
  return {.file = macro_call.file,
          .start_line = macro_call.line,
          .start_column = column,
          .end_line = macro_call.line,
          .end_column = column + name_size};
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
#define CK(check_name)                                                             \
  void check_name();                                                               \
  constexpr ::vesk::checks::CheckDescriptor check_name##_descriptor{               \
      .name = #check_name,                                                         \
      .span = ::vesk::checks::name_span(#check_name, ::vesk::checks::call_site()), \
      .kind = ::vesk::checks::CheckKind::integration,                              \
      .entry = &::vesk::checks::run_body<check_name>};                             \
  void check_name()
