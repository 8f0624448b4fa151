#include <gtest/gtest.h>

#include <cstddef>
#include <utility>
#include <vector>

#include "parse_test_support.hpp"

namespace vesk::cli {
namespace {

using support::Words;

// Copies, moves and comparisons of Commands and LiveCommands call each record's own through a
// table of the set's records (src/cli/commands.cpp): records from all along both tables, each
// copied and moved over a record of another kind, over one of its own kind and over itself.
TEST(CommandsSpecialMembers, CopyMoveAndCompareRecordsAlongBothTables) {
  const std::vector<Words> lines = {
      {"vesk", "ring", "target", "from"},
      {"vesk", "reboot", "agent"},
      {"vesk", "stash", "agent", "psyche"},
      {"vesk", "live", "start", "waffle", "--period", "600"},
      {"vesk", "live", "context-save", "selfid", "a", "summary"},
      {"vesk", "live", "amend-signoff", "tovren", "extra", "work", "done"},
      {"vesk", "hook-check"},
      {"vesk", "_echo-commune", "--force", "uuid1", "selfid", "psyche1"},
  };
  std::vector<Commands> records;
  for (const Words& words : lines) {
    const ParseResult result = support::parse(words);
    ASSERT_TRUE(result) << support::shown(words);
    records.push_back(*result->command);
  }
  for (std::size_t i = 0; i < records.size(); ++i) {
    const Commands& original = records[i];
    const Commands& other = records[(i + 1) % records.size()];
    SCOPED_TRACE(to_text_form(original));
    EXPECT_NE(original, other);

    Commands copied = other;
    copied = original;
    EXPECT_EQ(copied, original);
    copied = original;
    EXPECT_EQ(copied, original);

    Commands moved = std::move(copied);
    EXPECT_EQ(moved, original);
    Commands move_assigned = other;
    move_assigned = std::move(moved);
    EXPECT_EQ(move_assigned, original);
    Commands same_kind = original;
    same_kind = std::move(move_assigned);
    EXPECT_EQ(same_kind, original);

    // Assigned to itself, by copy or by move, a record keeps its fields (lists too).
    Commands& itself = same_kind;
    same_kind = itself;
    EXPECT_EQ(same_kind, original);
    same_kind = std::move(itself);
    EXPECT_EQ(same_kind, original);
  }
}

TEST(CommandsSpecialMembers, RecordsOfOneKindDifferByTheirFields) {
  const ParseResult ring = support::parse({"vesk", "ring", "target", "from"});
  const ParseResult other_ring = support::parse({"vesk", "ring", "target", "else"});
  const ParseResult live = support::parse({"vesk", "live", "start", "waffle"});
  const ParseResult other_live =
      support::parse({"vesk", "live", "start", "waffle", "--period", "1"});
  ASSERT_TRUE(ring && other_ring && live && other_live);
  EXPECT_NE(*ring->command, *other_ring->command);
  EXPECT_NE(*live->command, *other_live->command);
}

}  // namespace
}  // namespace vesk::cli
