#pragma once

#include "vesk/export.hpp"

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "vesk/cmdline/definition/value_type.hpp"
#include "vesk/cmdline/failures/failure.hpp"
#include "vesk/cmdline/reading/match.hpp"
#include "vesk/cmdline/reading/wide_words.hpp"

namespace vesk::records {

// Where path values come from. By default a path is made from the bytes of its word; an entry
// that received its words in another form (UTF-16 on Windows) makes it from the original word
// instead, so that nothing is lost in a round trip through UTF-8.
struct FillContext {
  std::filesystem::path (*make_path)(const void* context,
                                     const cmdline::PathValue& value) = nullptr;
  const void* context = nullptr;

#ifdef _WIN32
  // Paths cut from the wide words they were matched in.
  static FillContext of(const cmdline::WideWords& words) {
    return {[](const void* context, const cmdline::PathValue& value) {
              return static_cast<const cmdline::WideWords*>(context)->path(value);
            },
            &words};
  }
#endif
};

// What a type of value is, all in one place: a field of a record may hold any type `T` (copyable
// and default-constructible, as records are) that has its descriptor, a specialisation of this
// template with these members:
//
//   // How the type is called where a person reads about it: "duration".
//   static constexpr std::string_view name;
//   // Makes `out` the value that `word` stands for, or says why it stands for none: the kind of
//   // failure (ValueValidation unless said) and the reason shown after the word. Where it is a
//   // constant expression, a default it refuses is a compile error.
//   static constexpr std::optional<cmdline::Rejection> parse(std::string_view word, T& out);
//   // The value as a record's text form shows it: `300s`.
//   static void append_text(std::string& out, const T& value);
//   // The word that `parse` makes the value from again, for to_command_line.
//   static std::string word(const T& value);
//
// and, where they apply:
//
//   // What a shell's completion offers for a value: nothing unless said.
//   static constexpr cmdline::Completion completion;
//   // For a choice among fixed words, those words with their help (see ChoiceOf below).
//   static constexpr std::array<cmdline::Choice, N> choices;
//
// The engine reads words through the description it is given of the type (a cmdline::ValueType),
// made from the descriptor. A value of at most 8 bytes, trivially copyable, travels from the
// match to the record beside its word; a larger one is parsed once more when the record is
// filled. `std::optional<T>` (a field that may be left out) and `std::vector<T>` (a trailing
// list) are handled for every `T` with a descriptor, in field_traits.hpp.
//
// The five types of every grammar, below, are descriptors too. The engine knows them itself, so
// each gives the engine's own description (`engine_type`, whose name it has and whose check its
// `parse` agrees with) in place of `name`, and reads what the engine's check left behind instead
// of parsing the word again: the number the check converted it to (`from_converted`), or the
// word as it came (`from_match`, which also sees where the word came from).
template <class T>
struct ValueDescriptor;

namespace detail {

template <class T>
concept KnownToEngine = requires {
  ValueDescriptor<T>::engine_type;
};

template <class T>
concept Named = requires {
  ValueDescriptor<T>::name;
};

// Named, or known by the engine's own description, which has the name.
template <class T>
concept Identified = Named<T> || KnownToEngine<T>;

template <class T>
concept Written = requires(std::string& text, const T& value) {
  ValueDescriptor<T>::append_text(text, value);
};

template <class T>
concept ReadsMatch = requires(const FillContext& context, const cmdline::Value& value,
                              std::string_view id, T& out,
                              std::optional<cmdline::Failure>& failure) {
  { ValueDescriptor<T>::from_match(context, value, id, out, failure) } -> std::same_as<bool>;
};

template <class T>
concept ReadsConverted = requires(std::uint64_t converted) {
  { ValueDescriptor<T>::from_converted(converted) } -> std::convertible_to<T>;
};

}  // namespace detail

// A type with its descriptor.
template <class T>
concept Described = detail::Identified<T> && detail::Written<T>;

namespace detail {

// Whether a value travels from the match in the 8 bytes that the match keeps beside its word,
// for a type whose description the record layer makes.
template <class T>
inline constexpr bool carried =
    !KnownToEngine<T> && std::is_trivially_copyable_v<T> && sizeof(T) <= sizeof(std::uint64_t);

// The description the record layer makes of a type the engine does not know.
template <class T>
struct MadeType {
  using Descriptor = ValueDescriptor<T>;

  static std::optional<cmdline::Rejection> check(std::string_view word, std::uint64_t& converted) {
    T value{};
    auto rejection = Descriptor::parse(word, value);
    if constexpr (carried<T>) {
      if (!rejection) {
        std::memcpy(&converted, &value, sizeof(T));
      }
    }
    return rejection;
  }

  static constexpr cmdline::Completion completion() {
    if constexpr (requires { Descriptor::completion; }) {
      return Descriptor::completion;
    } else {
      return cmdline::Completion::Nothing;
    }
  }

  static constexpr std::span<const cmdline::Choice> choices() {
    if constexpr (requires { Descriptor::choices; }) {
      return Descriptor::choices;
    } else {
      return {};
    }
  }

  static constexpr cmdline::ValueType type{
      .name = Descriptor::name, .check = &check, .completion = completion(), .choices = choices()};
};

// The value of a word that the type's check accepted, given what the check converted it to:
// taken from there where the value travels in it, parsed again otherwise (which refuses the word
// only where `parse` refuses what it accepted before).
template <Described T>
std::optional<cmdline::Rejection> value_of_checked(std::string_view word, std::uint64_t converted,
                                                   T& out) {
  if constexpr (ReadsConverted<T>) {
    out = ValueDescriptor<T>::from_converted(converted);
    return std::nullopt;
  } else if constexpr (carried<T>) {
    // Through `void*`: a type with default member initialisers is trivially copyable all the same.
    std::memcpy(static_cast<void*>(&out), &converted, sizeof(T));
    return std::nullopt;
  } else {
    return ValueDescriptor<T>::parse(word, out);
  }
}

}  // namespace detail

// The engine's description of a type with a descriptor: the engine's own for the types it knows,
// one made from the descriptor for every other.
template <Described T>
constexpr const cmdline::ValueType& engine_type_of() {
  if constexpr (detail::KnownToEngine<T>) {
    return ValueDescriptor<T>::engine_type;
  } else {
    return detail::MadeType<T>::type;
  }
}

// --- the five types of every grammar

// The decimal text and word of an unsigned number, written by the library for both widths, so
// that no record's code holds a copy of the writing.
struct VESK_API Decimal {
  static void append_text(std::string& out, std::uint64_t value);
  static std::string word(std::uint64_t value);
  static void append_word(std::vector<std::string>& out, std::uint64_t value);
};

template <>
struct VESK_API ValueDescriptor<std::string> {
  static constexpr const cmdline::ValueType& engine_type = cmdline::types::text;
  static std::optional<cmdline::Rejection> parse(std::string_view word, std::string& out);
  static bool from_match(const FillContext&, const cmdline::Value& value, std::string_view,
                         std::string& out, std::optional<cmdline::Failure>&) {
    out.assign(value.word);
    return true;
  }
  // Quoted, with what could drive a terminal escaped.
  static void append_text(std::string& out, const std::string& value);
  static std::string word(const std::string& value);
};

// A flag: present or not, the one type that takes no word (its word is its name alone, written
// where it is declared).
template <>
struct VESK_API ValueDescriptor<bool> {
  static constexpr const cmdline::ValueType& engine_type = cmdline::types::flag;
  static void append_text(std::string& out, bool value);
};

template <class Number>
requires std::same_as<Number, std::uint64_t> || std::same_as<Number, std::uint32_t>
struct ValueDescriptor<Number> {
  static constexpr bool wide = std::is_same_v<Number, std::uint64_t>;
  static constexpr const cmdline::ValueType& engine_type =
      wide ? cmdline::types::unsigned64 : cmdline::types::unsigned32;
  static constexpr std::optional<cmdline::Rejection> parse(std::string_view word, Number& out) {
    std::uint64_t number = 0;
    auto rejection = wide ? cmdline::value_checks::read_unsigned64(word, number)
                          : cmdline::value_checks::read_unsigned32(word, number);
    if (!rejection) {
      out = static_cast<Number>(number);
    }
    return rejection;
  }
  static constexpr Number from_converted(std::uint64_t converted) {
    return static_cast<Number>(converted);
  }
  static void append_text(std::string& out, Number value) { Decimal::append_text(out, value); }
  static std::string word(Number value) { return Decimal::word(value); }
};

template <>
struct VESK_API ValueDescriptor<std::filesystem::path> {
  static constexpr const cmdline::ValueType& engine_type = cmdline::types::path;
  // Made from the bytes of the word, which on Windows must then be WTF-8.
  static std::optional<cmdline::Rejection> parse(std::string_view word, std::filesystem::path& out);
  // Made as `context` says, from the bytes otherwise.
  static bool from_match(const FillContext& context, const cmdline::Value& value,
                         std::string_view id, std::filesystem::path& out,
                         std::optional<cmdline::Failure>& failure);
  static void append_text(std::string& out, const std::filesystem::path& value);
  // Bytes on POSIX, WTF-8 on Windows: the forms in which a parse takes the path back unchanged.
  static std::string word(const std::filesystem::path& value);
};

// --- a choice among fixed words

// One of the words of a choice, the value it stands for and what it means, if that is said.
template <class T>
struct ChoiceWord {
  std::string_view word;
  T value;
  std::string_view help = {};
};

namespace detail {

// "expected 'a', 'b' or 'c'", kept where the rejection can point to it.
template <const auto& Words>
struct ChoiceReason {
  static constexpr std::string_view joint(std::size_t index) {
    const std::size_t count = std::size(Words);
    return index + 1 == count ? "" : index + 2 == count ? " or " : ", ";
  }
  static constexpr std::string_view opening = "expected ";
  static constexpr std::size_t size = [] {
    std::size_t total = opening.size();
    for (std::size_t i = 0; i < std::size(Words); ++i) {
      total += Words[i].word.size() + 2 + joint(i).size();
    }
    return total;
  }();
  static constexpr std::array<char, size> text = [] {
    std::array<char, size> out{};
    std::size_t at = 0;
    const auto put = [&](std::string_view piece) {
      for (const char c : piece) {
        out[at++] = c;
      }
    };
    put(opening);
    for (std::size_t i = 0; i < std::size(Words); ++i) {
      put("'");
      put(Words[i].word);
      put("'");
      put(joint(i));
    }
    return out;
  }();
  static constexpr std::string_view view{text.data(), text.size()};
};

}  // namespace detail

// The members of a descriptor for a choice among fixed words, each standing for one value of `T`
// (an enumeration, say): a descriptor derives from it with its table of words and gives its
// name. Every value a record may hold has its word in the table.
//
//   enum class Level { low, high };
//   constexpr records::ChoiceWord<Level> level_words[] = {{"low", Level::low, "Quietly"},
//                                                         {"high", Level::high}};
//   template <>
//   struct records::ValueDescriptor<Level> : records::ChoiceOf<Level, level_words> {
//     static constexpr std::string_view name = "level";
//   };
template <class T, const auto& Words>
struct ChoiceOf {
  static constexpr auto choices = [] {
    std::array<cmdline::Choice, std::size(Words)> out{};
    for (std::size_t i = 0; i < out.size(); ++i) {
      out[i] = {Words[i].word, Words[i].help};
    }
    return out;
  }();

  static constexpr std::optional<cmdline::Rejection> parse(std::string_view word, T& out) {
    for (const ChoiceWord<T>& choice : Words) {
      if (choice.word == word) {
        out = choice.value;
        return std::nullopt;
      }
    }
    return cmdline::Rejection{.reason = detail::ChoiceReason<Words>::view};
  }
  static void append_text(std::string& out, const T& value) { out += word_of(value); }
  static std::string word(const T& value) { return std::string(word_of(value)); }

 private:
  static constexpr std::string_view word_of(const T& value) {
    const auto* found =
        std::find_if(std::begin(Words), std::end(Words),
                     [&](const ChoiceWord<T>& choice) { return choice.value == value; });
    return found == std::end(Words) ? std::string_view{} : found->word;
  }
};

}  // namespace vesk::records
