/*
 * Converts field values between the words of a command line, the C++ value and the text of a
 * record. Reading starts at parse, which checks a word before storing it, or at from_match, which
 * stores a matched value; both path routes share path_from_bytes. Writing goes through append_text
 * for record text and through word for command lines. Failures come back as a Rejection or in an
 * optional Failure, and out is then left as it was.
 */
#include "vesk/records/field_traits.hpp"

#include "text_form_escape.hpp"
#include "vesk/cmdline/failures/failures.hpp"
#include "vesk/cmdline/text/wtf8.hpp"

namespace vesk::records {
namespace {

// A path is made from the bytes of its word. POSIX paths are bytes already; a Windows path is
// UTF-16, which these bytes reach through WTF-8, and bytes that are not even WTF-8 name no
// Windows path at all.
std::optional<std::filesystem::path> path_from_bytes(std::string_view bytes) {
#ifdef _WIN32
  auto units = cmdline::wtf8::decode<wchar_t>(bytes);
  if (!units) {
    return std::nullopt;
  }
  return std::filesystem::path(std::move(*units));
#else
  return std::filesystem::path(std::string(bytes));
#endif
}

}  // namespace

std::optional<cmdline::Rejection> ValueDescriptor<std::string>::parse(std::string_view word,
                                                                      std::string& out) {
  // The check asks for somewhere to put a number; text has no use for one, so the variable is not
  // read afterwards.
  std::uint64_t unused = 0;
  if (auto rejection = cmdline::value_checks::text(word, unused)) {
    return rejection;
  }
  out.assign(word);
  return std::nullopt;
}

void ValueDescriptor<std::string>::append_text(std::string& out, const std::string& value) {
  append_quoted_text(out, value);
}

std::string ValueDescriptor<std::string>::word(const std::string& value) {
  return value;
}

void ValueDescriptor<bool>::append_text(std::string& out, bool value) {
  out += value ? "true" : "false";
}

void Decimal::append_text(std::string& out, std::uint64_t value) {
  out += std::to_string(value);
}

std::string Decimal::word(std::uint64_t value) {
  return std::to_string(value);
}

void Decimal::append_word(std::vector<std::string>& out, std::uint64_t value) {
  out.push_back(word(value));
}

void OptionalForm::append_none(std::string& out) {
  out += "None";
}

// The caller writes the value between this and close_some, so the two calls must be paired: the
// number 5 comes out as Some(5).
void OptionalForm::open_some(std::string& out) {
  out += "Some(";
}

void OptionalForm::close_some(std::string& out) {
  out += ')';
}

std::optional<cmdline::Rejection> ValueDescriptor<std::filesystem::path>::parse(
    std::string_view word, std::filesystem::path& out) {
  std::uint64_t unused = 0;
  if (auto rejection = cmdline::value_checks::path(word, unused)) {
    return rejection;
  }
  auto path = path_from_bytes(word);
  // Passing the check above does not settle this: on Windows the conversion itself can still fail,
  // while on POSIX it yields a path for any bytes.
  if (!path) {
    return cmdline::Rejection{.kind = cmdline::ErrorKind::InvalidUtf8,
                              .reason = "a path on this system is Unicode text"};
  }
  out = std::move(*path);
  return std::nullopt;
}

bool ValueDescriptor<std::filesystem::path>::from_match(const FillContext& context,
                                                        const cmdline::Value& value,
                                                        std::string_view id,
                                                        std::filesystem::path& out,
                                                        std::optional<cmdline::Failure>& failure) {
  // A context that supplies make_path decides alone how the word becomes a path; the conversion
  // below and its Unicode failure are then skipped.
  if (context.make_path != nullptr) {
    out = context.make_path(context.context, {value.word, value.source});
    return true;
  }
  auto path = path_from_bytes(value.word);
  if (!path) {
    failure = cmdline::failures::path_not_unicode(id);
    return false;
  }
  out = std::move(*path);
  return true;
}

void ValueDescriptor<std::filesystem::path>::append_text(std::string& out,
                                                         const std::filesystem::path& value) {
  append_quoted_path(out, value);
}

std::string ValueDescriptor<std::filesystem::path>::word(const std::filesystem::path& value) {
#ifdef _WIN32
  // Encoding undoes the decoding in path_from_bytes, so the word reads back as the same path.
  return cmdline::wtf8::encode(std::wstring_view(value.native()));
#else
  return value.native();
#endif
}

namespace detail {

void append_word(std::vector<std::string>& out, std::string word) {
  out.push_back(std::move(word));
}

// With the id period and the reason too big, the message reads: the value given for 'period' is
// refused by its type: too big. An empty reason drops the colon as well. A failure already held is
// replaced, and the rejection's kind is carried over unchanged.
void report_refused_again(std::optional<cmdline::Failure>& failure, std::string_view id,
                          const cmdline::Rejection& rejection) {
  std::string message = "the value given for '";
  message += id;
  message += "' is refused by its type";
  if (!rejection.reason.empty()) {
    message += ": ";
    message += rejection.reason;
  }
  failure.emplace(rejection.kind, std::move(message));
}

}  // namespace detail

}  // namespace vesk::records
