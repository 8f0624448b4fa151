#include "vesk/cmdline/failures/failure.hpp"

namespace vesk::cmdline {
namespace {

// The rendering writes the label before a tip, so a tip given with it would show it twice. It
// is dropped rather than refused: the caller plainly meant the same tip, and a constructor of
// failures, called when something has already gone wrong, has no other way to refuse it than to
// throw where the program is reporting an error.
void drop_tip_label(std::string& tip) {
  constexpr std::string_view label = "tip: ";
  if (tip.starts_with(label)) {
    tip.erase(0, label.size());
  }
}

}  // namespace

Failure::Failure(ErrorKind kind, std::string message, std::string tip)
    : kind_(kind), message_(std::move(message)), tip_(std::move(tip)) {
  drop_tip_label(tip_);
}
Failure::Failure(const Failure& other) = default;
Failure::Failure(Failure&& other) noexcept = default;
Failure& Failure::operator=(const Failure& other) = default;
Failure& Failure::operator=(Failure&& other) noexcept = default;
Failure::~Failure() = default;

std::string_view error_kind_name(ErrorKind kind) {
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

}  // namespace vesk::cmdline
