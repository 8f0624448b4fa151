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

void FieldTraits<std::string>::append_text(std::string& out, const std::string& value) {
  append_quoted_text(out, value);
}

void FieldTraits<std::string>::append_words(std::vector<std::string>& out,
                                            const std::string& value) {
  out.push_back(value);
}

void FieldTraits<bool>::append_text(std::string& out, bool value) {
  out += value ? "true" : "false";
}

void Decimal::append_text(std::string& out, std::uint64_t value) {
  out += std::to_string(value);
}

void Decimal::append_word(std::vector<std::string>& out, std::uint64_t value) {
  out.push_back(std::to_string(value));
}

void OptionalForm::append_none(std::string& out) {
  out += "None";
}

void OptionalForm::open_some(std::string& out) {
  out += "Some(";
}

void OptionalForm::close_some(std::string& out) {
  out += ')';
}

bool FieldTraits<std::filesystem::path>::take(const FillContext& context, cmdline::Matches& matches,
                                              std::string_view id, std::filesystem::path& out,
                                              std::optional<cmdline::Failure>& failure) {
  const auto value = matches.take_path(id);
  if (!value) {
    return false;
  }
  if (context.make_path != nullptr) {
    out = context.make_path(context.context, *value);
    return true;
  }
  auto path = path_from_bytes(value->bytes);
  if (!path) {
    failure = cmdline::failures::path_not_unicode(id);
    return false;
  }
  out = std::move(*path);
  return true;
}

void FieldTraits<std::filesystem::path>::append_text(std::string& out,
                                                     const std::filesystem::path& value) {
  append_quoted_path(out, value);
}

void FieldTraits<std::filesystem::path>::append_words(std::vector<std::string>& out,
                                                      const std::filesystem::path& value) {
#ifdef _WIN32
  out.push_back(cmdline::wtf8::encode(std::wstring_view(value.native())));
#else
  out.push_back(value.native());
#endif
}

bool FieldTraits<TextList>::take(const FillContext&, cmdline::Matches& matches, std::string_view id,
                                 TextList& out, std::optional<cmdline::Failure>&) {
  auto words = matches.take_all_texts(id);
  if (!words) {
    return false;
  }
  out.reserve(words->size());
  words->each([&out](std::string_view word) {
    out.emplace_back(word);
    return true;
  });
  return true;
}

void FieldTraits<TextList>::append_text(std::string& out, const TextList& value) {
  out += '[';
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (i > 0) {
      out += ", ";
    }
    append_quoted_text(out, value[i]);
  }
  out += ']';
}

void FieldTraits<TextList>::append_words(std::vector<std::string>& out, const TextList& value) {
  out.insert(out.end(), value.begin(), value.end());
}

}  // namespace vesk::records
