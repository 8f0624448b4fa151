// The README's run program as it stood before the record layer became a library of its own,
// kept so that programs written against that README go on compiling (with deprecation warnings)
// and doing the same for this minor version.
#include <cstdio>

#include <vesk/cli/run.hpp>

int main(int argc, char** argv) {
  using namespace vesk;
  return cli::run(argc, argv, [](const cli::Cli& cli) {
    // A successful parse always names a command.
    const auto* poll = cli.command->get_if<cli::Commands::Poll>();
    if (poll == nullptr) {
      return cli::present(cli);  // the record's text form, as `vesk` shows it
    }
    if (poll->timeout == 0) {
      return cli::present_failure(
          cmdline::Failure(cmdline::ErrorKind::InvalidValue, "'--timeout' must be at least 1"),
          *cli.command);
    }
    std::printf("polling as %s, timeout %llu ms\n", poll->id.c_str(),
                static_cast<unsigned long long>(poll->timeout));
    return cmdline::exit_status::success;
  });
}
