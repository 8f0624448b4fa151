// Shows what a command line means: the record's text form on success, help or version when
// asked, and the rendered failure otherwise.
#include "vesk/cli/run.hpp"

#ifdef _WIN32
// Windows gives the words in UTF-16, the form in which a path must be kept.
int wmain(int argc, wchar_t** argv) {
  return vesk::cli::run(argc, argv, vesk::cli::present);
}
#else
int main(int argc, char** argv) {
  return vesk::cli::run(argc, argv, vesk::cli::present);
}
#endif
