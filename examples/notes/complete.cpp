// notes-complete: the companion that the completion scripts of notes ask what may be typed at
// the word being completed, answering the same requests as vesk-complete.
#include <vesk/records/completion.hpp>

#include "notes.hpp"

int main(int argc, char** argv) {
  return vesk::records::run_completion_companion<notes::Notes>("notes-complete", argc, argv);
}
