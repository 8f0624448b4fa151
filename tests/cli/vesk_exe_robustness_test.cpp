#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "sanitized_build.hpp"

// The vesk executable where the world around it fails: output that cannot be written and
// memory that runs out. Each run is a child process set up by hand (descriptors, signal
// disposition, address-space limit) before it executes vesk.
namespace {

using Args = std::vector<std::string>;

enum class Stdout { Captured, DevFull, Closed, PipeWithoutReader };

struct Setup {
  Stdout out = Stdout::Captured;
  bool ignore_sigpipe = false;
  // Bytes of address space the process may map (RLIMIT_AS); none when absent.
  std::optional<rlim_t> address_space;
};

struct Finished {
  int status = 0;
  std::string out;
  std::string err;

  bool exited_with(int code) const { return WIFEXITED(status) && WEXITSTATUS(status) == code; }
};

// What the child does when it cannot even start vesk.
constexpr int could_not_execute = 126;

std::string read_all(int fd) {
  std::string text;
  lseek(fd, 0, SEEK_SET);
  char buffer[4096];
  for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) {
    text.append(buffer, static_cast<std::size_t>(got));
  }
  close(fd);
  return text;
}

Finished run_vesk(const Args& args, const Setup& setup = {}) {
  std::vector<std::string> words{VESK_EXECUTABLE};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) {
    argv.push_back(word.data());
  }
  argv.push_back(nullptr);

  const int out = memfd_create("vesk-stdout", 0);
  const int err = memfd_create("vesk-stderr", 0);
  const int full = open("/dev/full", O_WRONLY);
  int pipe_ends[2] = {-1, -1};
  if (out < 0 || err < 0 || full < 0 || pipe(pipe_ends) != 0) {
    ADD_FAILURE() << "could not prepare the descriptors: " << std::strerror(errno);
    return {};
  }
  // No process reads the pipe: its reading end is closed before vesk starts.
  close(pipe_ends[0]);

  const pid_t child = fork();
  if (child == 0) {
    // Only async-signal-safe calls from here to execv.
    dup2(err, STDERR_FILENO);
    switch (setup.out) {
      case Stdout::Captured:
        dup2(out, STDOUT_FILENO);
        break;
      case Stdout::DevFull:
        dup2(full, STDOUT_FILENO);
        break;
      case Stdout::Closed:
        close(STDOUT_FILENO);
        break;
      case Stdout::PipeWithoutReader:
        dup2(pipe_ends[1], STDOUT_FILENO);
        break;
    }
    for (const int fd : {out, err, full, pipe_ends[1]}) {
      close(fd);
    }
    struct sigaction action {};
    action.sa_handler = setup.ignore_sigpipe ? SIG_IGN : SIG_DFL;
    sigaction(SIGPIPE, &action, nullptr);
    if (setup.address_space) {
      const rlimit limit{*setup.address_space, *setup.address_space};
      setrlimit(RLIMIT_AS, &limit);
    }
    execv(argv[0], argv.data());
    _exit(could_not_execute);
  }
  close(full);
  close(pipe_ends[1]);
  Finished run;
  if (child < 0) {
    ADD_FAILURE() << "fork failed: " << std::strerror(errno);
    close(out);
    close(err);
    return run;
  }
  waitpid(child, &run.status, 0);
  run.out = read_all(out);
  run.err = read_all(err);
  return run;
}

std::string lost_output_message(int error) {
  return "vesk: the output could not be written: " + std::string(std::strerror(error)) + "\n";
}

struct LostOutputCase {
  Args args;
  Stdout out;
  int error;
};

TEST(VeskExecutableOutput, ExitsWithStatusOneAndSaysWhyWhenStandardOutputCannotBeWritten) {
  const Args record{"send", "target", "from"};
  const Args help{"--help"};
  const LostOutputCase cases[] = {
      {record, Stdout::DevFull, ENOSPC},
      {help, Stdout::DevFull, ENOSPC},
      {{"live", "--help"}, Stdout::DevFull, ENOSPC},
      {{"--version"}, Stdout::DevFull, ENOSPC},
      {record, Stdout::Closed, EBADF},
      {help, Stdout::Closed, EBADF},
  };
  for (const LostOutputCase& c : cases) {
    SCOPED_TRACE(c.args.front() + " with stdout " +
                 (c.out == Stdout::DevFull ? "on /dev/full" : "closed"));
    const Finished run = run_vesk(c.args, {.out = c.out});
    EXPECT_TRUE(run.exited_with(1)) << "status " << run.status;
    EXPECT_EQ(run.err, lost_output_message(c.error));
  }
}

TEST(VeskExecutableOutput, FailuresOnStandardErrorAreUntouchedByAFullStandardOutput) {
  const Finished run = run_vesk({"foobar"}, {.out = Stdout::DevFull});
  EXPECT_TRUE(run.exited_with(2)) << "status " << run.status;
  EXPECT_TRUE(run.err.starts_with("error: unrecognized subcommand 'foobar'")) << run.err;
}

// As every standard filter does, vesk leaves SIGPIPE as it finds it: by default a pipe whose
// reader has gone ends it by that signal, quietly; where SIGPIPE is ignored, the write fails
// with EPIPE and vesk reports the lost output like any other.
TEST(VeskExecutableOutput, APipeWithoutReaderEndsItBySigpipeOrAsLostOutputWhenIgnored) {
  for (const Args& args : {Args{"send", "target", "from"}, Args{"--help"}}) {
    SCOPED_TRACE(args.front());
    const Finished killed = run_vesk(args, {.out = Stdout::PipeWithoutReader});
    EXPECT_TRUE(WIFSIGNALED(killed.status) && WTERMSIG(killed.status) == SIGPIPE)
        << "status " << killed.status;
    EXPECT_EQ(killed.err, "");

    const Finished ignored =
        run_vesk(args, {.out = Stdout::PipeWithoutReader, .ignore_sigpipe = true});
    EXPECT_TRUE(ignored.exited_with(1)) << "status " << ignored.status;
    EXPECT_EQ(ignored.err, lost_output_message(EPIPE));
  }
}

// `vesk live context-save id` followed by `count` words of 60 bytes: about 1.2 MB of
// arguments, well within what execv takes, which the record and its text form need several
// times over.
Args long_command_line(std::size_t count = 20'000) {
  Args args{"live", "context-save", "selfid"};
  for (std::size_t i = 0; i < count; ++i) {
    std::string word = "summary-word-" + std::to_string(i) + '-';
    word.resize(60, 'x');
    args.push_back(std::move(word));
  }
  return args;
}

// The smallest address space, to a mebibyte, in which vesk parses and shows a short line.
std::optional<rlim_t> address_space_for_a_short_line() {
  constexpr rlim_t mebibyte = 1024 * 1024;
  for (rlim_t limit = 4 * mebibyte; limit <= 1024 * mebibyte; limit += mebibyte) {
    if (run_vesk({"send", "target", "from"}, {.address_space = limit}).exited_with(0)) {
      return limit;
    }
  }
  return std::nullopt;
}

TEST(VeskExecutableMemory, ALongLineBeyondTheAddressSpaceEndsWithStatusThreeAndSaysSo) {
#if defined(VESK_SANITIZED_BUILD)
  GTEST_SKIP() << "a sanitizer reserves more address space than any useful limit";
#endif
  const Args args = long_command_line();
  std::size_t argument_bytes = 0;
  for (const std::string& word : args) {
    argument_bytes += word.size() + 1 + sizeof(char*);
  }
  const Finished unlimited = run_vesk(args);
  ASSERT_TRUE(unlimited.exited_with(0)) << "status " << unlimited.status << ": " << unlimited.err;

  const auto short_line_needs = address_space_for_a_short_line();
  ASSERT_TRUE(short_line_needs);
  // Room for the program as a short line needs it and for the arguments on its stack, and one
  // mebibyte to spare: the parse and the text form of the long line need more.
  const rlim_t limit = *short_line_needs + argument_bytes + 1024 * 1024;
  const Finished run = run_vesk(args, {.address_space = limit});
  EXPECT_TRUE(run.exited_with(3)) << "status " << run.status << " under a limit of " << limit
                                  << " bytes";
  EXPECT_EQ(run.err, "vesk: out of memory\n");
  EXPECT_EQ(run.out, "");
}

}  // namespace
