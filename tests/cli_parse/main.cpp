/*
 * Runs the command line checks and returns the runner's status.
 */
#include "checks.hpp"
#include "gtest_runner.hpp"

int main(int argc, char** argv) {
  return vesk::checks::run_checks("cli_parse", vesk::checks::cli_parse_checks(), argc, argv);
}
