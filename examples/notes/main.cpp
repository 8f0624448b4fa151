// notes: shows what a command line means, as vesk does: the record's text form on one line on
// success, help or version when asked, the refusal otherwise, with vesk's exit statuses.
#include <string>

#include <vesk/cmdline/console/console.hpp>
#include <vesk/records/run.hpp>

#include "notes.hpp"

namespace {

int show(const notes::Notes& parsed) {
  return vesk::cmdline::write_output(notes::Notes::declaration().info.word, stdout,
                                     vesk::records::to_text_form(parsed) + '\n');
}

}  // namespace

#ifdef _WIN32
// Windows gives the words in UTF-16, the form in which a path must be kept.
int wmain(int argc, wchar_t** argv) {
  return vesk::records::run<notes::Notes>(argc, argv, show);
}
#else
int main(int argc, char** argv) {
  return vesk::records::run<notes::Notes>(argc, argv, show);
}
#endif
