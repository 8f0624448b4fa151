#pragma once

#include <filesystem>
#include <string>

// What the tests of manual pages share: running the real tools on a page and golden files.
namespace man_test {

struct ToolRun {
  int status = -1;
  std::string output;
  std::string errors;
};

// Runs a shell command line; its standard error is kept apart from its output.
ToolRun run(const std::string& command_line);

// `mandoc -T lint -W warning` has nothing to say about the page.
void expect_lint_clean(const std::filesystem::path& page);

// `man -l` renders the page without a warning; returns what it rendered.
std::string expect_rendered(const std::filesystem::path& page);

}  // namespace man_test
