#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "golden.hpp"
#include "shell_quoted.hpp"

#ifndef _WIN32
#include <sys/wait.h>
#endif

// Running a built program as a user would, for the tests that hold what it shows.
namespace vesk::test {

struct ProgramRun {
  int exit_code = -1;
  std::string out;
  std::string err;
};

// Runs `program` with `args` through the shell, which on every platform can send the two output
// streams to separate files. `prefix` goes in front of the program as it is: an emulator, or
// `env` and the variables the run is given.
inline ProgramRun run_program(std::string_view prefix, const std::string& program,
                              const std::vector<std::string>& args) {
  namespace fs = std::filesystem;
  const fs::path dir =
      fs::temp_directory_path() / ("program_run_" + std::to_string(std::random_device{}()));
  fs::create_directories(dir);
  std::string command(prefix);
  command += ' ' + shell_quoted(program);
  for (const std::string& arg : args) {
    command += ' ' + shell_quoted(arg);
  }
  command +=
      " >" + shell_quoted((dir / "out").string()) + " 2>" + shell_quoted((dir / "err").string());
#ifdef _WIN32
  // cmd.exe drops the outermost pair of quotes of the whole line.
  command = '"' + command + '"';
#endif
  ProgramRun run;
  const auto run_once = [&] {
    const int status = std::system(command.c_str());
#ifdef _WIN32
    run.exit_code = status;
#else
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
    run.out = read_file(dir / "out");
    run.err = read_file(dir / "err");
  };
  run_once();
#ifdef _WIN32
  // Under Wine, on a loaded machine, cmd.exe now and then fails to start a program that is
  // there, saying so with status 9009. That start alone is tried once more, and the log says so.
  constexpr int command_not_started = 9009;
  if (run.exit_code == command_not_started &&
      run.err.find("as an internal or external command") != std::string::npos) {
    std::fprintf(stderr, "cmd.exe did not start %s (status 9009): run again\n", program.c_str());
    run_once();
  }
#endif
  fs::remove_all(dir);
  return run;
}

}  // namespace vesk::test
