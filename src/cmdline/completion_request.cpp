/*
 * Answers a shell's request for completions with lines of tab-separated fields. A request names
 * its form: bash hands over the raw line, which is split here by shell quoting rules, while the
 * other two forms pass an index and separate words, hex-encoded for PowerShell. All of them end in
 * `complete`, whose answer is then written for the asking shell. The POSIX shells get a `files`
 * line and look up names themselves; for PowerShell the directory is read here and the texts come
 * ready quoted.
 */
#include "completion_request.hpp"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <system_error>

#include "vesk/cmdline/completion.hpp"
#include "vesk/cmdline/declaration_rules.hpp"

namespace vesk::cmdline {
namespace completion {

// The last word returned is the one being completed, and `replaced_from` is the offset in it just
// after its last unquoted break character. With `=` as a break, `prog --file=a` gives the words
// `prog` and `--file=a` and the offset 7.
ShellLine split_shell_line(std::string_view line, std::string_view word_breaks) {
  ShellLine split;
  std::string word;
  bool in_word = false;
  const auto end_word = [&] {
    // Testing the flag and not the text keeps an explicit `''` as an empty word, while a run of
    // blanks adds none.
    if (in_word) {
      split.words.push_back(std::move(word));
      word.clear();
      in_word = false;
    }
    // The offset belongs to the word in progress, so one left from an earlier word must not carry
    // over.
    split.replaced_from = 0;
  };
  const auto is_break = [&](char c) {
    return c != '\'' && c != '"' && word_breaks.find(c) != std::string_view::npos;
  };
  for (std::size_t at = 0; at < line.size(); ++at) {
    const char c = line[at];
    if (c == ' ' || c == '\t' || c == '\n') {
      end_word();
      continue;
    }
    in_word = true;
    if (c == '\\') {
      // The escaped character is added without the break test, so `a\:b` leaves `replaced_from`
      // alone. A backslash before a line break or at the end of the line adds nothing.
      if (++at < line.size() && line[at] != '\n') {
        word += line[at];
      }
    } else if (c == '\'') {
      // A quote still open at the end of the line is normal while typing: `'my fi` yields the word
      // `my fi`.
      for (++at; at < line.size() && line[at] != '\''; ++at) {
        word += line[at];
      }
    } else if (c == '"') {
      for (++at; at < line.size() && line[at] != '"'; ++at) {
        // Inside double quotes a backslash escapes these five characters only; before others it
        // stays, so `"a\b"` keeps its backslash.
        constexpr std::string_view escaped = "$`\"\\\n";
        if (line[at] == '\\' && at + 1 < line.size() &&
            escaped.find(line[at + 1]) != std::string_view::npos) {
          if (line[++at] == '\n') {
            continue;
          }
        }
        word += line[at];
      }
    } else {
      word += c;
      if (is_break(c)) {
        // Taken after the character is added, and counted in the unquoted word rather than in the
        // line; the last break wins, so `a:b:c` gives 4.
        split.replaced_from = word.size();
      }
    }
  }
  if (in_word) {
    split.words.push_back(std::move(word));
  } else {
    // After a blank, or on an empty line, a new word is being started. Adding it empty guarantees
    // callers at least one word.
    split.words.emplace_back();
  }
  return split;
}

std::string powershell_quoted(std::string_view text) {
  const auto plainly_safe = [](char c) {
    const bool alphanumeric =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    return alphanumeric || std::string_view("._-/\\:+=").find(c) != std::string_view::npos;
  };
  // `all_of` is true for an empty range, so the empty text needs its own test; it must become `''`
  // or the argument would vanish.
  const bool safe = !text.empty() && std::all_of(text.begin(), text.end(), plainly_safe);
  if (safe) {
    return std::string(text);
  }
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

}  // namespace completion

namespace {

// A field of an answer line: line breaks and tabs would split it, so control characters become
// spaces.
void append_field(std::string& out, std::string_view text) {
  out += '\t';
  for (const char c : text) {
    // Where `char` is signed, bytes from 0x80 up would be negative and pass for control
    // characters, which would ruin UTF-8 text.
    const auto byte = static_cast<unsigned char>(c);
    out += byte < 0x20 || byte == 0x7f ? ' ' : c;
  }
}

std::optional<std::size_t> read_index(std::string_view text) {
  std::size_t index = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
  // The whole text must be a number that fits: `12x`, `-1` and an overflow are refused. So is 0,
  // the place of the program's own name.
  if (error != std::errc() || end != text.data() + text.size() || index == 0) {
    return std::nullopt;
  }
  return index;
}

std::optional<std::string> from_hex(std::string_view text) {
  // An `x` and then two digits per byte make the length odd. The `x` lets an empty word through as
  // a visible argument: `x` alone decodes to nothing, `x6162` to `ab`.
  if (!text.starts_with('x') || text.size() % 2 == 0) {
    return std::nullopt;
  }
  std::string bytes;
  for (std::size_t at = 1; at < text.size(); at += 2) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + at + 2, value, 16);
    // `4g` parses as 4 without an error but stops one digit early, which the end check catches.
    if (error != std::errc() || end != text.data() + at + 2) {
      return std::nullopt;
    }
    bytes += static_cast<char>(value);
  }
  return bytes;
}

// What is typed of the value being completed, and what comes before it in the word.
struct TypedValue {
  std::string_view lead;
  std::string_view prefix;
};

TypedValue typed_value(const CompletionAnswer& answer, std::string_view typed) {
  // With `--out=sr` and offset 6 the lead is `--out=` and the prefix `sr`. The limit keeps
  // `substr` from throwing on an offset past the end. Both views point into `typed`, which must
  // outlive them.
  const std::size_t offset = std::min(answer.value_offset, typed.size());
  return {typed.substr(0, offset), typed.substr(offset)};
}

// The answer as the POSIX shells read it. For bash, `replaced_from` is where it replaces the typed
// word from: the words lose what comes before, and a file name line says what its names lose.
std::string plain_answer(const CompletionAnswer& answer, std::string_view typed, bool for_bash,
                         std::size_t replaced_from) {
  std::string out;
  const std::string_view replaced = typed.substr(0, std::min(replaced_from, typed.size()));
  for (const CompletionWord& word : answer.words) {
    // Such words are dropped, not altered, since `append_field` would turn them into different
    // words. A word that doesn't begin with the part bash keeps can't be reached by replacing the
    // rest.
    if (rules::has_control_character(word.text) ||
        !std::string_view(word.text).starts_with(replaced)) {
      continue;
    }
    out += "word";
    append_field(out, std::string_view(word.text).substr(replaced.size()));
    append_field(out, word.description);
    out += '\n';
  }
  const TypedValue value = typed_value(answer, typed);
  switch (answer.value) {
    case ValueCompletion::FileNames: {
      out += "files";
      append_field(out, value.prefix);
      append_field(out, value.lead);
      if (for_bash) {
        // For `--out=a:b` replaced from 8, the lead takes 6 and names lose the 2 characters `a:`.
        // Comparing first avoids an unsigned wrap when the break lies inside the lead.
        const std::size_t replaced_in_value =
            replaced.size() > value.lead.size() ? replaced.size() - value.lead.size() : 0;
        append_field(out, value.prefix.substr(0, replaced_in_value));
      }
      out += '\n';
      break;
    }
    case ValueCompletion::FreeText:
      out += "text";
      append_field(out, answer.value_name);
      out += '\n';
      break;
    case ValueCompletion::None:
      break;
  }
  return out;
}

std::string utf8_of(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return {text.begin(), text.end()};
}

// The files whose names begin with `prefix` (a directory part, then the start of a name), as
// PowerShell lines.
void list_files(std::string& out, std::string_view lead, std::string_view prefix) {
  const std::size_t slash = prefix.find_last_of("/\\");
  const std::string_view directory =
      slash == std::string_view::npos ? std::string_view() : prefix.substr(0, slash + 1);
  const std::string_view start = prefix.substr(directory.size());
  // Going through `char8_t` makes the path read the bytes as UTF-8, not in the platform's narrow
  // encoding.
  const std::u8string directory_text(directory.begin(), directory.end());
  std::error_code error;
  std::filesystem::directory_iterator entries(
      directory.empty() ? std::filesystem::path(".") : std::filesystem::path(directory_text),
      error);
  // A directory that can't be opened simply offers no names.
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
    const bool shown =
        name.starts_with(start) && (start.starts_with('.') || !name.starts_with('.'));
    if (shown && !rules::has_control_character(name)) {
      // If the type can't be determined, `is_directory` returns false and the entry is offered as
      // a file.
      found.push_back({std::move(name), entry.is_directory(error)});
    }
  }
  // Directory iteration has no specified order.
  std::sort(found.begin(), found.end(),
            [](const Found& a, const Found& b) { return a.name < b.name; });
  for (const Found& file : found) {
    std::string path(directory);
    path += file.name;
    if (file.is_directory) {
      path += static_cast<char>(std::filesystem::path::preferred_separator);
    }
    // A name that begins with `-` would be read as an option.
    if (lead.empty() && path.starts_with('-')) {
      path.insert(0,
                  std::string{'.', static_cast<char>(std::filesystem::path::preferred_separator)});
    }
    out += file.is_directory ? "directory" : "file";
    // Lead and path are quoted as one argument: `--out=` and `my file` become `'--out=my file'`.
    // The bare name follows in a field of its own.
    append_field(out, completion::powershell_quoted(std::string(lead) + path));
    append_field(out, file.name);
    out += '\n';
  }
}

std::string powershell_answer(const CompletionAnswer& answer, std::string_view typed) {
  std::string out;
  for (const CompletionWord& word : answer.words) {
    if (rules::has_control_character(word.text)) {
      continue;
    }
    out += "word";
    append_field(out, completion::powershell_quoted(word.text));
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

}  // namespace

// No value means a malformed request; an empty string means a valid one with nothing to offer.
std::optional<std::string> answer_completion_request(const Command& root,
                                                     std::span<const std::string_view> arguments) {
  if (arguments.empty()) {
    return std::nullopt;
  }
  const std::string_view form = arguments[0];
  if (form == "bash" && arguments.size() == 3) {
    const completion::ShellLine line = completion::split_shell_line(arguments[2], arguments[1]);
    // The line still holds only the program's name, which isn't completed here.
    if (line.words.size() < 2) {
      return std::string();
    }
    const std::size_t index = line.words.size() - 1;
    const CompletionAnswer answer = complete(root, std::span<const std::string>(line.words), index);
    return plain_answer(answer, line.words[index], true, line.replaced_from);
  }
  if ((form != "words" && form != "powershell") || arguments.size() < 3) {
    return std::nullopt;
  }
  const std::optional<std::size_t> index = read_index(arguments[1]);
  std::vector<std::string> words;
  for (const std::string_view argument : arguments.subspan(2)) {
    if (form == "words") {
      words.emplace_back(argument);
    } else if (auto decoded = from_hex(argument)) {
      words.push_back(std::move(*decoded));
    } else {
      return std::nullopt;
    }
  }
  // An index equal to the number of words is valid: the cursor stands after the last one, and the
  // typed text is then empty.
  if (!index || *index > words.size()) {
    return std::nullopt;
  }
  const std::string_view typed = *index < words.size() ? std::string_view(words[*index]) : "";
  const CompletionAnswer answer = complete(root, std::span<const std::string>(words), *index);
  return form == "words" ? plain_answer(answer, typed, false, 0) : powershell_answer(answer, typed);
}

}  // namespace vesk::cmdline
