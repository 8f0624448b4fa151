#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "vesk/cmdline/failures/failure.hpp"

namespace cmdline = vesk::cmdline;

namespace {

using Text = cmdline::Result<std::string>;

// Long enough to live on the heap, so that a side destroyed twice or never shows under the
// sanitizers.
const std::string value_text(40, 'v');
const cmdline::Failure failure(cmdline::ErrorKind::InvalidValue, std::string(40, 'f'));

void expect_holds(const Text& result, const Text& expected) {
  ASSERT_EQ(result.has_value(), expected.has_value());
  if (expected) {
    EXPECT_EQ(*result, *expected);
  } else {
    EXPECT_EQ(result.error(), expected.error());
  }
}

TEST(Result, AskingForTheSideItDoesNotHoldThrows) {
  Text holding_value(value_text);
  Text holding_failure(failure);
  EXPECT_THROW(static_cast<void>(holding_value.error()), std::bad_variant_access);
  EXPECT_THROW(static_cast<void>(holding_failure.value()), std::bad_variant_access);
  EXPECT_THROW(static_cast<void>(std::move(holding_failure).value()), std::bad_variant_access);
  EXPECT_THROW(static_cast<void>(holding_failure->size()), std::bad_variant_access);
}

Text made_holding_value() {
  return Text(value_text);
}
Text made_holding_failure() {
  return Text(failure);
}

// A side asked of a temporary result is moved out of it, so that a reference bound to it holds
// the side itself and outlives the result; the sanitizers see a read of a result already gone.
TEST(Result, ASideTakenFromATemporaryOutlivesIt) {
  static_assert(std::is_same_v<decltype(made_holding_failure().error()), cmdline::Failure>);
  static_assert(std::is_same_v<decltype(made_holding_value().value()), std::string>);
  static_assert(std::is_same_v<decltype(*made_holding_value()), std::string>);
  const cmdline::Failure& taken_failure = made_holding_failure().error();
  const std::string& taken_value = made_holding_value().value();
  const std::string& dereferenced = *made_holding_value();
  EXPECT_EQ(taken_failure, failure);
  EXPECT_EQ(taken_failure.message(), failure.message());
  EXPECT_EQ(taken_value, value_text);
  EXPECT_EQ(dereferenced, value_text);
}

// Every pair of sides, for copies and moves made and assigned: the destination ends holding
// what the source held.
TEST(Result, CopiesAndMovesCarryEitherSide) {
  const Text sides[] = {Text(value_text), Text(failure)};
  for (const Text& source : sides) {
    const Text copied(source);
    expect_holds(copied, source);
    Text moved_from(source);
    const Text moved(std::move(moved_from));
    expect_holds(moved, source);
    for (const Text& destination : sides) {
      SCOPED_TRACE(::testing::Message()
                   << source.has_value() << " into " << destination.has_value());
      Text copy_assigned(destination);
      copy_assigned = source;
      expect_holds(copy_assigned, source);
      Text move_assigned(destination);
      Text moving(source);
      move_assigned = std::move(moving);
      expect_holds(move_assigned, source);
    }
  }
}

TEST(Result, AssignedToItselfKeepsWhatItHolds) {
  for (Text result : {Text(value_text), Text(failure)}) {
    const Text before(result);
    Text& same = result;
    result = same;
    expect_holds(result, before);
    result = std::move(same);
    expect_holds(result, before);
  }
}

// Programs built against earlier headers of the same minor version hold a result as a
// std::variant<T, Failure>: the same size and alignment, and the byte after the union saying
// which side it holds as the variant's index does.
TEST(Result, IsLaidOutAsTheVariantItReplaced) {
  using Variant = std::variant<std::string, cmdline::Failure>;
  static_assert(sizeof(Text) == sizeof(Variant));
  static_assert(alignof(Text) == alignof(Variant));
  constexpr std::size_t side_byte = std::max(sizeof(std::string), sizeof(cmdline::Failure));
  const auto byte_at = [](const auto& object) {
    unsigned char byte = 0;
    std::memcpy(&byte, reinterpret_cast<const unsigned char*>(&object) + side_byte, 1);
    return byte;
  };
  EXPECT_EQ(byte_at(Text(value_text)), byte_at(Variant(value_text)));
  EXPECT_EQ(byte_at(Text(failure)), byte_at(Variant(failure)));
}

}  // namespace
