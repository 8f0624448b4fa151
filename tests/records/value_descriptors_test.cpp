// Every descriptor against one table of words each: the descriptor's parse and the engine's check
// of the description made from it must agree on every word, what the match leaves beside a word
// must be the value the parse makes, and an accepted value must come back from its word unchanged.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "own_types.hpp"
#include "vesk/records/field_traits.hpp"

namespace {

namespace records = vesk::records;
namespace cmdline = vesk::cmdline;
using cmdline::ErrorKind;

struct Row {
  std::string_view word;
  // The text form of the value the word stands for; nothing: the word is refused, with `kind`.
  std::optional<std::string_view> text;
  ErrorKind kind = ErrorKind::ValueValidation;
};

template <class T>
void expect_rows(std::span<const Row> rows) {
  using Descriptor = records::ValueDescriptor<T>;
  const cmdline::ValueType& type = records::engine_type_of<T>();
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(type.name) + ": '" + std::string(row.word) + "'");
    T value{};
    const auto refused = Descriptor::parse(row.word, value);
    std::uint64_t converted = 0;
    const auto refused_by_engine = type.check(row.word, converted);
    if (!row.text) {
      ASSERT_TRUE(refused && refused_by_engine);
      EXPECT_EQ(refused->kind, row.kind);
      EXPECT_EQ(refused_by_engine->kind, row.kind);
      EXPECT_EQ(refused->reason, refused_by_engine->reason);
      continue;
    }
    ASSERT_FALSE(refused || refused_by_engine);
    std::string text;
    Descriptor::append_text(text, value);
    EXPECT_EQ(text, *row.text);
    T checked{};
    EXPECT_FALSE(records::detail::value_of_checked(row.word, converted, checked));
    EXPECT_EQ(checked, value);
    T again{};
    EXPECT_FALSE(Descriptor::parse(Descriptor::word(value), again));
    EXPECT_EQ(again, value);
  }
}

TEST(ValueDescriptors, ParseAgreesWithTheEngineAndValuesComeBackFromTheirWords) {
  const Row text[] = {{"", "\"\""},
                      {"caf\xC3\xA9", "\"caf\xC3\xA9\""},
                      {"a\"b", "\"a\\\"b\""},
                      {"caf\xE9", std::nullopt, ErrorKind::InvalidUtf8}};
  expect_rows<std::string>(text);
  const Row path[] = {{"-", "\"-\""},
                      {"dir/caf\xC3\xA9", "\"dir/caf\xC3\xA9\""},
                      {"", std::nullopt, ErrorKind::InvalidValue}};
  expect_rows<std::filesystem::path>(path);
  const Row wide[] = {{"+007", "7"},
                      {"18446744073709551615", "18446744073709551615"},
                      {"18446744073709551616", std::nullopt},
                      {"-1", std::nullopt},
                      {"", std::nullopt}};
  expect_rows<std::uint64_t>(wide);
  const Row narrow[] = {{"4294967295", "4294967295"}, {"4294967296", std::nullopt}};
  expect_rows<std::uint32_t>(narrow);
  const Row duration[] = {{"90s", "90s"}, {"2h", "7200s"}, {"5y", std::nullopt}};
  expect_rows<own_types::Duration>(duration);
  const Row level[] = {{"high", "high"}, {"HIGH", std::nullopt}, {"", std::nullopt}};
  expect_rows<own_types::Level>(level);
  const Row endpoint[] = {{"example.org:80", "example.org:80"},
                          {"[::1]:8080", "[::1]:8080"},
                          {"example.org", std::nullopt},
                          {":80", std::nullopt},
                          {"a:65536", std::nullopt}};
  expect_rows<own_types::Endpoint>(endpoint);
}

// What help, pages and completion are to list: a choice's words with their help, in order.
TEST(ValueDescriptors, ChoiceTypesGiveTheirWordsToTheEngine) {
  const cmdline::ValueType& type = records::engine_type_of<own_types::Level>();
  ASSERT_EQ(type.choices.size(), 2U);
  EXPECT_EQ(type.choices[0].word, "low");
  EXPECT_EQ(type.choices[0].help, "Only what failed");
  EXPECT_EQ(type.choices[1].word, "high");
  EXPECT_TRUE(records::engine_type_of<std::uint64_t>().choices.empty());
}

}  // namespace
