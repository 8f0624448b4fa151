/*
 * Gives each kind of failure a short fixed name, and stores the full text shown for a failure
 * together with the place where its message begins in that text.
 */
#include "vesk/cmdline/failure.hpp"

#include <cassert>

namespace vesk::cmdline {

std::string_view error_kind_name(ErrorKind kind) {
  // With no default case, a compiler can warn about a kind that lacks a name. The return after the
  // switch serves values outside the enumerators.
  switch (kind) {
    case ErrorKind::MissingRequiredArgument:
      return "missing required argument";
    case ErrorKind::MissingSubcommand:
      return "missing subcommand";
    case ErrorKind::InvalidSubcommand:
      return "invalid subcommand";
    case ErrorKind::UnknownArgument:
      return "unknown argument";
    case ErrorKind::InvalidValue:
      return "invalid value";
    case ErrorKind::ValueValidation:
      return "value validation";
    case ErrorKind::ArgumentConflict:
      return "argument conflict";
    case ErrorKind::HelpRequested:
      return "help requested";
    case ErrorKind::VersionRequested:
      return "version requested";
    case ErrorKind::HelpOnMissingInput:
      return "help shown for missing input";
    case ErrorKind::MissingValue:
      return "missing value";
    case ErrorKind::UnexpectedFlagValue:
      return "unexpected value for a flag";
    case ErrorKind::InvalidUtf8:
      return "invalid UTF-8";
    case ErrorKind::RepeatedArgument:
      return "repeated argument";
  }
  return "unknown failure";
}

void Failure::set_rendering(std::string_view before, std::string_view after) {
  const std::string_view message = this->message();
  // Built apart from the stored text, because message may be a view of it. With "error: " before
  // it, the message begins at offset 7.
  std::string text;
  text.reserve(before.size() + message.size() + after.size());
  text.append(before).append(message).append(after);
  set_rendering(std::move(text), before.size());
}

void Failure::set_rendering(std::string text, std::size_t message_begin) {
  // Compared before the move replaces the stored text. The message must stand unchanged at
  // message_begin, since message_size_ is not updated.
  assert(std::string_view(text).substr(message_begin, message_size_) == message());
  text_ = std::move(text);
  message_begin_ = message_begin;
  rendered_ = true;
}

}  // namespace vesk::cmdline
