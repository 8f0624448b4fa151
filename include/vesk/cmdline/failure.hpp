#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace vesk::cmdline {

// Every way a match can end without a result. The first ten are the kinds callers of the
// grammar rely on; the rest are the engine's own, kept distinct so that each has a clear
// message and can be told apart in tests.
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

std::string_view error_kind_name(ErrorKind kind);

// True for the kinds whose text is an answer (help or version) rather than an error report.
constexpr bool is_informational(ErrorKind kind) {
  return kind == ErrorKind::HelpRequested || kind == ErrorKind::VersionRequested ||
         kind == ErrorKind::HelpOnMissingInput;
}

// A failure owns one buffer: before rendering it holds the message alone, after rendering the
// whole text shown to the user with the message inside it. One allocation serves both.
class Failure {
 public:
  Failure(ErrorKind kind, std::string message)
      : kind_(kind), text_(std::move(message)), message_size_(text_.size()) {}

  ErrorKind kind() const { return kind_; }
  std::string_view message() const {
    return std::string_view(text_).substr(message_begin_, message_size_);
  }
  bool is_rendered() const { return rendered_; }
  // The text for the user, ending in a newline. Before rendering, the bare message.
  std::string_view rendered() const { return text_; }

  // Replaces the text with `before` + message + `after`, keeping kind and message.
  void set_rendering(std::string_view before, std::string_view after);
  // Adopts a finished rendering that holds the message, unchanged, at `message_begin`.
  void set_rendering(std::string text, std::size_t message_begin);
  // The message is its own rendering, followed by `ending`; the buffer is kept.
  void render_as_is(std::string_view ending) {
    text_ += ending;
    rendered_ = true;
  }

  friend bool operator==(const Failure& a, const Failure& b) {
    return a.kind_ == b.kind_ && a.message() == b.message();
  }

 private:
  ErrorKind kind_;
  std::string text_;
  std::size_t message_begin_ = 0;
  std::size_t message_size_;
  bool rendered_ = false;
};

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

  Failure& error() & { return std::get<1>(state_); }
  const Failure& error() const& { return std::get<1>(state_); }
  Failure&& error() && { return std::get<1>(std::move(state_)); }

 private:
  std::variant<T, Failure> state_;
};

}  // namespace vesk::cmdline
