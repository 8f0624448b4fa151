#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

#include "golden.hpp"
#include "vesk/cli/grammar.hpp"
#include "vesk/cmdline/completion/completion.hpp"

namespace vesk::cmdline {
namespace {

struct ScriptCase {
  std::string file;
  Shell shell;
};

void PrintTo(const ScriptCase& c, std::ostream* out) {
  *out << c.file;
}

class CompletionGolden : public ::testing::TestWithParam<ScriptCase> {};

// Each script as the build installs it, kept in `golden/<file>` so that every change shows as a
// diff; PowerShell, which Debian does not ship, is checked by this alone.
TEST_P(CompletionGolden, MatchesTheGoldenFile) {
  Definition definition("vesk");
  cli::declare_top_level(definition.root());
  const std::string actual =
      completion_script(definition.root(), GetParam().shell, {"vesk-complete", "../libexec/vesk"});
  test::expect_matches_golden(std::filesystem::path(VESK_GOLDEN_DIR) / GetParam().file, actual);
}

std::string shell_name(const ::testing::TestParamInfo<ScriptCase>& info) {
  constexpr std::string_view names[] = {"Bash", "Zsh", "Fish", "PowerShell"};
  return std::string(names[static_cast<std::size_t>(info.param.shell)]);
}

INSTANTIATE_TEST_SUITE_P(Shells, CompletionGolden,
                         ::testing::Values(ScriptCase{"vesk", Shell::Bash},
                                           ScriptCase{"_vesk", Shell::Zsh},
                                           ScriptCase{"vesk.fish", Shell::Fish},
                                           ScriptCase{"vesk.ps1", Shell::PowerShell}),
                         shell_name);

}  // namespace
}  // namespace vesk::cmdline
