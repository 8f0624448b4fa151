// notes-complete: the companion that the completion scripts of notes ask what may be typed at
// the word being completed, answering the same requests as vesk-complete.
#include <cstdio>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <vesk/records/completion.hpp>

#include "notes.hpp"

int main(int argc, char** argv) {
  try {
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const std::optional<std::string> answer =
        vesk::records::answer_completion_request<notes::Notes>(arguments);
    if (!answer) {
      std::fputs(
          "usage: notes-complete words INDEX WORD... | bash WORDBREAKS LINE | powershell INDEX "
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
