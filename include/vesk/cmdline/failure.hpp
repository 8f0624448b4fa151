#pragma once

#include "vesk/export.hpp"

#include <cstdint>
#include <string>
#include <string_view>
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

// A failure owns one buffer: before rendering it holds the message alone, after rendering the
// whole text shown to the user with the message inside it (or, where the rendering broke the
// message into lines, behind it). One allocation serves both. Failures
// are made by the named constructors in failures.hpp, where all their wording lives, and
// rendered once, by the engine, before they are handed out.
class Failure {
 public:
  Failure(ErrorKind kind, std::string message, std::string tip = {})
      : kind_(kind), text_(std::move(message)), tip_(std::move(tip)), message_size_(text_.size()) {}

  ErrorKind kind() const { return kind_; }
  std::string_view message() const {
    return std::string_view(text_).substr(message_begin_, message_size_);
  }
  // A hint shown below the message, such as the similar word that was probably meant.
  std::string_view tip() const { return tip_; }
  bool is_rendered() const { return rendered_; }
  // The text for the user, ending in a newline. Before rendering, the bare message.
  std::string_view rendered() const { return std::string_view(text_).substr(0, rendered_size_); }

  // Help and version are answers the user asked for: they belong on standard output and end
  // the program successfully. Everything else, including help shown because nothing was given,
  // is an error for standard error.
  bool is_answer() const {
    return kind_ == ErrorKind::HelpRequested || kind_ == ErrorKind::VersionRequested;
  }
  int exit_code() const { return is_answer() ? exit_status::success : exit_status::failure; }

  friend bool operator==(const Failure& a, const Failure& b) {
    return a.kind_ == b.kind_ && a.message() == b.message();
  }

 private:
  // The engine's rendering is the only writer of a failure once it is made.
  friend struct FailureRendering;

  ErrorKind kind_;
  std::string text_;
  std::string tip_;
  std::size_t message_begin_ = 0;
  std::size_t message_size_;
  // The whole buffer unless the message is kept behind the rendering.
  std::size_t rendered_size_ = std::string::npos;
  bool rendered_ = false;
};

// True for the kinds whose text is help or a version rather than an error report.
constexpr bool is_informational(ErrorKind kind) {
  return kind == ErrorKind::HelpRequested || kind == ErrorKind::VersionRequested ||
         kind == ErrorKind::HelpOnMissingInput;
}

template <class T>
class Result {
 public:
  Result(T value)
      : state_(std::in_place_index<0>, std::move(value)) {}  // NOLINT: implicit on purpose
  Result(Failure failure) : state_(std::in_place_index<1>, std::move(failure)) {}  // NOLINT

  bool has_value() const { return state_.index() == 0; }
  explicit operator bool() const { return has_value(); }

  T& value() & { return std::get<0>(state_); }
  const T& value() const& { return std::get<0>(state_); }
  T&& value() && { return std::get<0>(std::move(state_)); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }

  const Failure& error() const& { return std::get<1>(state_); }
  Failure&& error() && { return std::get<1>(std::move(state_)); }

 private:
  std::variant<T, Failure> state_;
};

}  // namespace vesk::cmdline
