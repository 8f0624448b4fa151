// The companion of vesk that the shell completion scripts ask what may be typed at the word being
// completed. Built from the same definition as vesk, so that what Tab offers is what vesk
// accepts. Its arguments and answer are described with `answer_completion_request`.
#include <cstdio>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "vesk/cli/grammar.hpp"
#include "vesk/cmdline/completion/completion.hpp"
#include "vesk/cmdline/failures/failure.hpp"

int main(int argc, char** argv) {
  try {
    vesk::cmdline::Definition definition(vesk::cli::program_word);
    vesk::cli::declare_top_level(definition.root());
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const std::optional<std::string> answer =
        vesk::cmdline::answer_completion_request(definition.root(), arguments);
    if (!answer) {
      std::fputs(
          "usage: vesk-complete words INDEX WORD... | bash WORDBREAKS LINE | powershell INDEX "
          "xHEX...\n",
          stderr);
      return vesk::cmdline::exit_status::failure;
    }
    const bool written = std::fwrite(answer->data(), 1, answer->size(), stdout) == answer->size();
    return std::fflush(stdout) == 0 && written ? vesk::cmdline::exit_status::success
                                               : vesk::cmdline::exit_status::output_lost;
  } catch (const std::bad_alloc&) {
    return vesk::cmdline::exit_status::out_of_memory;
  }
}
