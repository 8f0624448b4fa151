#pragma once

#include <gtest/gtest.h>

#include "vesk/cli/commands.hpp"
#include "vesk/cli/parse.hpp"

// What the checks share when they look at a parse result.
namespace vesk::checks {

// Succeeds when the parse gave a record holding a subcommand. Otherwise it says why not; for a
// parse failure that is the failure's kind and message.
testing::AssertionResult holds_subcommand(const cli::ParseResult& parsed);

// The `live` subcommand of type `Record` held by `commands`, or null when `commands` is not
// `live` or holds another subcommand of it.
template <class Record>
const Record* live_subcommand(const cli::Commands& commands) {
  const auto* live = commands.get_if<cli::Commands::Live>();
  return live == nullptr ? nullptr : live->command.get_if<Record>();
}

}  // namespace vesk::checks
