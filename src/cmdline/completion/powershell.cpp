// The answer for PowerShell, which has no file completion to hand a value to: the companion lists
// the file names itself and quotes every word it offers.
#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "completion/request.hpp"
#include "vesk/cmdline/definition/declaration_rules.hpp"

namespace vesk::cmdline::completion {

// Copies the text byte by byte, writing each quote character twice, so `it's` becomes `'it''s'`.
// The curly quotes are found by their three UTF-8 bytes, and the length check keeps a sequence cut
// off at the end of the text from being read past.
std::string powershell_single_quoted(std::string_view text) {
  std::string out = "'";
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    // U+2018 to U+201B are E2 80 98 to E2 80 9B in UTF-8.
    const bool curly = c == '\xE2' && at + 2 < text.size() && text[at + 1] == '\x80' &&
                       text[at + 2] >= '\x98' && text[at + 2] <= '\x9B';
    if (curly) {
      const std::string_view quote = text.substr(at, 3);
      out += quote;
      out += quote;
      // The loop's own increment passes the third byte, so none of the quote's bytes is copied
      // again as a plain character.
      at += 2;
      continue;
    }
    out += c;
    if (c == '\'') {
      out += c;
    }
  }
  out += '\'';
  return out;
}

// `src/main.cpp` stays bare and `my file` becomes `'my file'`. Empty text must be quoted, as
// without the quotes there would be no word at all; a byte outside ASCII also leads to quoting.
std::string powershell_quoted(std::string_view text) {
  const auto plainly_safe = [](char c) {
    const bool alphanumeric =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    return alphanumeric || std::string_view("._-/\\:+=").find(c) != std::string_view::npos;
  };
  const bool safe = !text.empty() && std::all_of(text.begin(), text.end(), plainly_safe);
  return safe ? std::string(text) : powershell_single_quoted(text);
}

namespace {

// Goes through `u8string`, as `string` on Windows would convert to the local code page and the
// name would no longer match the UTF-8 prefix.
std::string utf8_of(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return {text.begin(), text.end()};
}

// The files whose names begin with `prefix` (a directory part, then the start of a name), as
// PowerShell lines.
void list_files(std::string& out, std::string_view lead, std::string_view prefix) {
  // Both slashes end the directory part: `src/ma` lists `src/` for names starting with `ma`, and
  // `ma` alone lists the current directory.
  const std::size_t slash = prefix.find_last_of("/\\");
  const std::string_view directory =
      slash == std::string_view::npos ? std::string_view() : prefix.substr(0, slash + 1);
  const std::string_view start = prefix.substr(directory.size());
  const std::u8string directory_text(directory.begin(), directory.end());
  std::error_code error;
  std::filesystem::directory_iterator entries(
      directory.empty() ? std::filesystem::path(".") : std::filesystem::path(directory_text),
      error);
  // A directory that is missing or can't be opened offers no names; it doesn't fail the whole
  // answer.
  if (error) {
    return;
  }
  struct Found {
    std::string name;
    bool is_directory;
  };
  std::vector<Found> found;
  for (const auto& entry : entries) {
    std::string name = utf8_of(entry.path().filename());
    // Names with a leading dot are listed once the typed name starts with a dot itself.
    const bool shown =
        name.starts_with(start) && (start.starts_with('.') || !name.starts_with('.'));
    // `append_field` would turn a control character into a space, and the word offered would then
    // name another file.
    if (shown && !rules::has_control_character(name)) {
      found.push_back({std::move(name), entry.is_directory(error)});
    }
  }
  // Directory iteration has no specified order, so sorting by bytes keeps the list stable.
  std::sort(found.begin(), found.end(),
            [](const Found& a, const Found& b) { return a.name < b.name; });
  for (const Found& file : found) {
    // The directory is put back as it was typed, so the offered word still begins with the user's
    // own text.
    std::string path(directory);
    path += file.name;
    if (file.is_directory) {
      path += static_cast<char>(std::filesystem::path::preferred_separator);
    }
    // A name that begins with `-` would be read as an option.
    if (lead.empty() && path.starts_with('-')) {
      // After a lead such as `--out=` the dash is not at the start of the word, so this is done
      // for an empty lead alone.
      path.insert(0,
                  std::string{'.', static_cast<char>(std::filesystem::path::preferred_separator)});
    }
    out += file.is_directory ? "directory" : "file";
    // Lead and path are quoted together because the result replaces the whole word; the next field
    // is the bare name to show in the list.
    append_field(out, powershell_quoted(std::string(lead) + path));
    append_field(out, file.name);
    out += '\n';
  }
}

}  // namespace

// Writes one line per word: the quoted text to insert, the plain text to show, then the
// description. A word with a control character is left out, since its field would no longer hold
// the same word.
std::string powershell_answer(const CompletionAnswer& answer, std::string_view typed) {
  std::string out;
  for (const CompletionWord& word : answer.words) {
    if (rules::has_control_character(word.text)) {
      continue;
    }
    out += "word";
    append_field(out, powershell_quoted(word.text));
    append_field(out, word.text);
    append_field(out, word.description);
    out += '\n';
  }
  if (answer.value == ValueCompletion::FileNames) {
    const TypedValue value = typed_value(answer, typed);
    list_files(out, value.lead, value.prefix);
  }
  return out;
}

}  // namespace vesk::cmdline::completion
