#pragma once

#include "vesk/export.hpp"

#include <cstdint>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace vesk::cmdline {

// Every way a match can end without a result. The first ten are the kinds callers of a grammar
// rely on; the rest are the engine's own, kept distinct so that each has a clear message and
// can be told apart in tests.
enum class ErrorKind : std::uint8_t {
  MissingRequiredArgument,
  MissingSubcommand,
  InvalidSubcommand,
  UnknownArgument,
  InvalidValue,
  ValueValidation,
  ArgumentConflict,
  HelpRequested,
  VersionRequested,
  HelpOnMissingInput,
  MissingValue,
  UnexpectedFlagValue,
  InvalidUtf8,
  RepeatedArgument,
};

VESK_API std::string_view error_kind_name(ErrorKind kind);

// The exit statuses of a program that reports a parse the conventional way.
namespace exit_status {
inline constexpr int success = 0;
// The answer or record could not be written (a full disk, a closed stream).
inline constexpr int output_lost = 1;
// The command line was refused; the failure went to standard error.
inline constexpr int failure = 2;
// Memory ran out before an answer could be made.
inline constexpr int out_of_memory = 3;
}  // namespace exit_status

// A failure keeps its message, its tip and the text shown to the user as three strings of their
// own, so that each can be printed whole by any ordinary means (`c_str()`, a stream, a view).
// Failures are made by the named constructors in failures.hpp, where all their wording lives,
// and rendered once, by the engine, before they are handed out; a program's own failure can be
// made with the constructor and rendered with `render_failure` (failures.hpp).
class VESK_API Failure {
 public:
  // Out of line, as are the copies, moves and destruction, so that the code of four strings is not
  // repeated wherever a failure is made or passed on: a failure is rare, the code that hands it
  // on is everywhere.
  Failure(ErrorKind kind, std::string message, std::string tip = {});
  Failure(const Failure& other);
  Failure(Failure&& other) noexcept;
  Failure& operator=(const Failure& other);
  Failure& operator=(Failure&& other) noexcept;
  ~Failure();

  ErrorKind kind() const { return kind_; }
  const std::string& message() const { return message_; }
  // A hint shown below the message, such as the similar word that was probably meant: the text
  // that follows "tip: " there, or empty when there is none. A tip given to the constructor with
  // that label in front has it dropped, as the rendering writes it.
  const std::string& tip() const { return tip_; }
  bool is_rendered() const { return rendered_; }
  // The text for the user: after rendering the whole of it, ending in a newline; before
  // rendering, the bare message.
  const std::string& rendered() const { return rendered_ ? text_ : message_; }

  // Help and version are answers the user asked for: they belong on standard output and end
  // the program successfully. Everything else, including help shown because nothing was given,
  // is an error for standard error.
  bool is_answer() const {
    return kind_ == ErrorKind::HelpRequested || kind_ == ErrorKind::VersionRequested;
  }
  [[nodiscard]] int exit_code() const {
    return is_answer() ? exit_status::success : exit_status::failure;
  }

  friend bool operator==(const Failure& a, const Failure& b) {
    return a.kind_ == b.kind_ && a.message_ == b.message_;
  }

 private:
  // The engine's rendering is the only writer of a failure once it is made.
  friend struct FailureRendering;

  ErrorKind kind_;
  std::string message_;
  std::string tip_;
  std::string text_;
  bool rendered_ = false;
};

// True for the kinds whose text is help or a version rather than an error report.
constexpr bool is_informational(ErrorKind kind) {
  return kind == ErrorKind::HelpRequested || kind == ErrorKind::VersionRequested ||
         kind == ErrorKind::HelpOnMissingInput;
}

// A value or the failure that stands in its place. Asking for the side a result does not hold
// (`value()`, `*` or `->` on a failure, `error()` on a value) is a mistake of the caller and
// throws std::bad_variant_access; test the result (`if (result)`, `has_value()`) first.
//
// Its own two-member union rather than a std::variant: every program that receives a parse
// compiles a result, and a variant's machinery (a visit to destroy it, its traits) cost more to
// compile than the rest of what such a program includes of the library. It is laid out as the
// std::variant<T, Failure> it replaced, the union and then one byte, 0 for the value and 1 for
// the failure, so that programs built against earlier 1.10 headers read it alike.
template <class T>
class [[nodiscard]] Result {
  static_assert(std::is_nothrow_move_constructible_v<T>,
                "a result's value must move without throwing, as its failure does, so that a "
                "result always holds one of them");

 public:
  // Implicit on purpose, so that a function returning a result returns a value or a failure.
  Result(const T& value) : value_(value), holds_failure_(false) {}        // NOLINT
  Result(T&& value) : value_(std::move(value)), holds_failure_(false) {}  // NOLINT
  Result(const Failure& failure) : failure_(failure) {}                   // NOLINT
  Result(Failure&& failure) : failure_(std::move(failure)) {}             // NOLINT
  Result(const Result& other) : holds_failure_(other.holds_failure_) {
    if (!holds_failure_) {
      ::new (&value_) T(other.value_);
    } else {
      ::new (&failure_) Failure(other.failure_);
    }
  }
  Result(Result&& other) noexcept : holds_failure_(other.holds_failure_) {
    if (!holds_failure_) {
      ::new (&value_) T(std::move(other.value_));
    } else {
      ::new (&failure_) Failure(std::move(other.failure_));
    }
  }
  // A copy is made before anything changes, so a copy that throws leaves the result as it was.
  Result& operator=(const Result& other) {
    if (this != &other) {
      *this = Result(other);
    }
    return *this;
  }
  Result& operator=(Result&& other) noexcept(std::is_nothrow_move_assignable_v<T>) {
    if (this == &other) {
      return *this;
    }
    if (holds_failure_ != other.holds_failure_) {
      this->~Result();
      ::new (this) Result(std::move(other));
    } else if (holds_failure_) {
      failure_ = std::move(other.failure_);
    } else {
      value_ = std::move(other.value_);
    }
    return *this;
  }
  ~Result() {
    if (!holds_failure_) {
      value_.~T();
    } else {
      failure_.~Failure();
    }
  }

  bool has_value() const { return !holds_failure_; }
  explicit operator bool() const { return has_value(); }

  // A temporary result hands its side out by value, moved out of it, so that
  // `const Failure& failure = parse(...).error();` holds the failure itself rather than a
  // reference into the result that ends with the statement. (`->` gives a pointer whatever the
  // result is: a reference taken through it to a temporary's value ends with the statement.)
  T& value() & { return held_value(*this); }
  const T& value() const& { return held_value(*this); }
  T value() && { return std::move(held_value(*this)); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }
  T operator*() && { return std::move(*this).value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }

  const Failure& error() const& { return held_failure(*this); }
  Failure error() && { return std::move(held_failure(*this)); }

 private:
  template <class Self>
  static auto& held_value(Self& self) {
    if (self.holds_failure_) {
      throw std::bad_variant_access();
    }
    return self.value_;
  }
  template <class Self>
  static auto& held_failure(Self& self) {
    if (!self.holds_failure_) {
      throw std::bad_variant_access();
    }
    return self.failure_;
  }

  union {
    T value_;
    Failure failure_;
  };
  bool holds_failure_ = true;
};

}  // namespace vesk::cmdline
