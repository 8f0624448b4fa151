/*
 * Turns a shell's completion request into the lines its script reads back. The arguments name a
 * form: bash sends its raw line, which is split here, while the other forms send an index and the
 * words, hex-encoded for PowerShell. The words go to `complete`, and its answer is written as
 * lines of tab-separated fields. A malformed request yields no value, which differs from an empty
 * string, the answer when there is nothing to offer.
 */
#include "completion/request.hpp"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "text/text.hpp"
#include "vesk/cmdline/completion/completion.hpp"
#include "vesk/cmdline/definition/declaration_rules.hpp"

namespace vesk::cmdline {
namespace completion {

ShellLine split_shell_line(std::string_view line, std::string_view word_breaks) {
  ShellLine split;
  std::string word;
  bool in_word = false;
  // Resetting `replaced_from` at each blank makes it describe the last word alone, whatever breaks
  // the earlier words held.
  const auto end_word = [&] {
    if (in_word) {
      split.words.push_back(std::move(word));
      word.clear();
      in_word = false;
    }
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
    // Set before the quotes are looked at, so that `''` still counts as a word, though an empty
    // one.
    in_word = true;
    if (c == '\\') {
      // A backslash before a line break joins the lines and adds nothing, and one at the very end
      // of the line is dropped. A character taken here never counts as a word break.
      if (++at < line.size() && line[at] != '\n') {
        text::append(word, line[at]);
      }
    } else if (c == '\'') {
      for (++at; at < line.size() && line[at] != '\''; ++at) {
        text::append(word, line[at]);
      }
    } else if (c == '"') {
      for (++at; at < line.size() && line[at] != '"'; ++at) {
        constexpr std::string_view escaped = "$`\"\\\n";
        // Inside double quotes a backslash is removed only before one of these characters:
        // `"a\$b"` gives `a$b`, while `"a\xb"` keeps its backslash. An escaped line break vanishes
        // altogether.
        if (line[at] == '\\' && at + 1 < line.size() &&
            escaped.find(line[at + 1]) != std::string_view::npos) {
          if (line[++at] == '\n') {
            continue;
          }
        }
        text::append(word, line[at]);
      }
    } else {
      text::append(word, c);
      if (is_break(c)) {
        // Measured after the append, so the break itself is included: with `=` as a break,
        // `--file=ab` gives 7.
        split.replaced_from = word.size();
      }
    }
  }
  if (in_word) {
    split.words.push_back(std::move(word));
  } else {
    split.words.emplace_back();
  }
  return split;
}

void append_field(std::string& out, std::string_view field) {
  text::append(out, '\t');
  for (const char c : field) {
    // As a signed `char`, the bytes of UTF-8 text beyond ASCII would be negative and pass for
    // control characters.
    const auto byte = static_cast<unsigned char>(c);
    text::append(out, byte < 0x20 || byte == 0x7f ? ' ' : c);
  }
}

TypedValue typed_value(const CompletionAnswer& answer, std::string_view typed) {
  // The clamp keeps `substr` from throwing when the offset lies past the typed text. With offset
  // 6, `--out=src/m` splits into `--out=` and `src/m`; both are views into `typed`.
  const std::size_t offset = std::min(answer.value_offset, typed.size());
  return {typed.substr(0, offset), typed.substr(offset)};
}

}  // namespace completion

namespace {

// The whole text must be a number that fits: `3x`, an empty string and an overflow are refused. So
// is 0, the place of the program's own word.
std::optional<std::size_t> read_index(std::string_view digits) {
  std::size_t index = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  if (error != std::errc() || end != digits.data() + digits.size() || index == 0) {
    return std::nullopt;
  }
  return index;
}

// Expects `x` and then two digits per byte, hence an odd length: `x6162` gives `ab`, and `x` alone
// gives an empty word.
std::optional<std::string> from_hex(std::string_view digits) {
  if (!digits.starts_with('x') || digits.size() % 2 == 0) {
    return std::nullopt;
  }
  std::string bytes;
  for (std::size_t at = 1; at < digits.size(); at += 2) {
    unsigned value = 0;
    const auto [end, error] =
        std::from_chars(digits.data() + at, digits.data() + at + 2, value, 16);
    // Checking where the parse stopped refuses a pair like `6g`, of which `from_chars` would
    // accept the first digit.
    if (error != std::errc() || end != digits.data() + at + 2) {
      return std::nullopt;
    }
    text::append(bytes, static_cast<char>(value));
  }
  return bytes;
}

// The answer as the POSIX shells read it. For bash, `replaced_from` is where it replaces the typed
// word from: the words lose what comes before, and a file name line says what its names lose.
std::string plain_answer(const CompletionAnswer& answer, std::string_view typed, bool for_bash,
                         std::size_t replaced_from) {
  std::string out;
  const std::string_view replaced = typed.substr(0, std::min(replaced_from, typed.size()));
  for (const CompletionWord& word : answer.words) {
    // For bash, a word that doesn't begin with the part it keeps can't be completed from there.
    // With `--color=` kept, `--color=auto` is sent as `auto`.
    if (rules::has_control_character(word.text) ||
        !std::string_view(word.text).starts_with(replaced)) {
      continue;
    }
    text::append(out, "word");
    completion::append_field(out, std::string_view(word.text).substr(replaced.size()));
    completion::append_field(out, word.description);
    text::append(out, '\n');
  }
  const completion::TypedValue value = completion::typed_value(answer, typed);
  switch (answer.value) {
    case ValueCompletion::FileNames: {
      text::append(out, "files");
      completion::append_field(out, value.prefix);
      completion::append_field(out, value.lead);
      if (for_bash) {
        // The part of the value that bash keeps. For `--file=a:b` with `=` and `:` as breaks, 9
        // bytes are kept and the lead takes 7, so the names lose `a:`. If the lead reaches as far
        // as the kept part, they lose nothing.
        const std::size_t replaced_in_value =
            replaced.size() > value.lead.size() ? replaced.size() - value.lead.size() : 0;
        completion::append_field(out, value.prefix.substr(0, replaced_in_value));
      }
      text::append(out, '\n');
      break;
    }
    case ValueCompletion::FreeText:
      text::append(out, "text");
      completion::append_field(out, answer.value_name);
      text::append(out, '\n');
      break;
    case ValueCompletion::None:
      break;
  }
  return out;
}

}  // namespace

std::optional<std::string> answer_completion_request(const Command& root,
                                                     std::span<const std::string_view> arguments) {
  if (arguments.empty()) {
    return std::nullopt;
  }
  const std::string_view form = arguments[0];
  if (form == "bash" && arguments.size() == 3) {
    const completion::ShellLine line = completion::split_shell_line(arguments[2], arguments[1]);
    // With a single word, the cursor is still on the program's name, and there is nothing to
    // offer.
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
  // An index equal to the word count is allowed: the cursor is then on a new, empty word after the
  // last one.
  if (!index || *index > words.size()) {
    return std::nullopt;
  }
  const std::string_view typed = *index < words.size() ? std::string_view(words[*index]) : "";
  const CompletionAnswer answer = complete(root, std::span<const std::string>(words), *index);
  return form == "words" ? plain_answer(answer, typed, false, 0)
                         : completion::powershell_answer(answer, typed);
}

}  // namespace vesk::cmdline
