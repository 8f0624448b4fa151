/*
 * Runs the manual page tools through the shell and turns their results into test expectations.
 * Both checks go through run, which takes output from a pipe and standard error from a temporary
 * file, so a warning fails the page even at exit status 0.
 */
#include "page_checks.hpp"

#include "golden.hpp"
#include "shell_quoted.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace man_test {

using vesk::test::read_file;
using vesk::test::shell_quoted;

ToolRun run(const std::string& command_line) {
  std::string errors_path = (std::filesystem::temp_directory_path() / "man_test_XXXXXX").string();
  // Writes the real name over the X's in errors_path, which the redirection and the clean-up then
  // use.
  const int errors_file = mkstemp(errors_path.data());
  if (errors_file < 0) {
    ADD_FAILURE() << "cannot create a file for the standard error of: " << command_line;
    return {};
  }
  close(errors_file);
  ToolRun result;
  // The redirection binds to the last command only, so a pipeline's earlier errors are not
  // captured.
  const std::string full = command_line + " 2>" + shell_quoted(errors_path);
  if (FILE* pipe = popen(full.c_str(), "r")) {
    std::array<char, 4096> buffer{};
    std::size_t count = 0;
    while ((count = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
      result.output.append(buffer.data(), count);
    }
    const int status = pclose(pipe);
    // A shell ended by a signal gives -1, as does a failed popen.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  result.errors = read_file(errors_path);
  std::filesystem::remove(errors_path);
  return result;
}

void expect_lint_clean(const std::filesystem::path& page) {
  const ToolRun lint = run("mandoc -T lint -W warning " + shell_quoted(page.string()));
  EXPECT_EQ(lint.status, 0) << lint.errors;
  EXPECT_EQ(lint.output + lint.errors, "");
}

std::string expect_rendered(const std::filesystem::path& page) {
  const ToolRun man =
      run("LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l " + shell_quoted(page.string()));
  EXPECT_EQ(man.status, 0) << man.errors;
  EXPECT_EQ(man.errors, "");
  EXPECT_NE(man.output, "");
  return man.output;
}

}  // namespace man_test
