#include <gtest/gtest.h>

#include "vesk/cli/grammar.hpp"
#include "vesk/cmdline/definition/declaration_check.hpp"

namespace {

// The vesk records are checked where they are declared; the finished definition must keep the
// same rules as the engine checks them at run time.
TEST(VeskDeclarations, KeepTheEngineRules) {
  vesk::cmdline::Definition definition("vesk");
  vesk::cli::declare_top_level(definition.root());
  const auto error = vesk::cmdline::check_declarations(definition.root());
  EXPECT_FALSE(error) << error->message;
}

}  // namespace
