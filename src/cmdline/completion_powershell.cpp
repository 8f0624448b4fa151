#include "cmdline/completion_table.hpp"

namespace vesk::cmdline::completion {

std::string powershell_script(const Table& table) {
  return fill("", table, table.program, "");
}

}  // namespace vesk::cmdline::completion
