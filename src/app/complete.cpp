// The companion of vesk that the shell completion scripts ask what may be typed at the word being
// completed. Built from the same definition as vesk, so that what Tab offers is what vesk
// accepts. Its arguments and answer are described with `answer_completion_request`.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "vesk/cli/grammar.hpp"
#include "vesk/cmdline/completion/completion.hpp"
#include "vesk/cmdline/console/console.hpp"

int main(int argc, char** argv) {
  return vesk::cmdline::run_completion_companion(
      "vesk-complete", argc, argv,
      [](std::span<const std::string_view> arguments) -> std::optional<std::string> {
        vesk::cmdline::Definition definition(vesk::cli::program_word);
        vesk::cli::declare_top_level(definition.root());
        return vesk::cmdline::answer_completion_request(definition.root(), arguments);
      });
}
