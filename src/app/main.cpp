#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "vesk/cli/parse.hpp"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace {

#ifdef _WIN32
// A console shows bytes in its own code page, seldom UTF-8, so text for a console goes through
// the wide API. A pipe or a file gets the UTF-8 bytes unchanged, as on every other system.
bool write_to_console(std::FILE* stream, std::string_view text) {
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  DWORD mode = 0;
  if (!GetConsoleMode(handle, &mode)) {
    return false;
  }
  const int size = static_cast<int>(text.size());
  std::wstring wide(
      static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0)),
      L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), static_cast<int>(wide.size()));
  DWORD written = 0;
  return WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr) !=
         0;
}
#endif

// False when the text could not be written whole.
bool write(std::FILE* stream, std::string_view text) {
#ifdef _WIN32
  if (write_to_console(stream, text)) {
    return true;
  }
#endif
  const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
  return std::fflush(stream) == 0 && written;
}

// Output that did not reach its reader must not pass for success; stderr says why, if it can.
int output_lost(int error) {
  std::fputs("vesk: the output could not be written: ", stderr);
  std::fputs(std::strerror(error), stderr);
  std::fputs("\n", stderr);
  return vesk::cmdline::exit_status::output_lost;
}

// Shows what a command line means: the record on success, help or version when asked, and
// the rendered failure otherwise.
int show(const vesk::cli::ParseResult& result) {
  errno = 0;
  if (result) {
    const auto& command = result->command;
    const std::string text = (command ? vesk::cli::to_text_form(*command) : std::string()) + "\n";
    return write(stdout, text) ? vesk::cmdline::exit_status::success : output_lost(errno);
  }
  const auto& failure = result.error();
  std::FILE* stream = failure.is_answer() ? stdout : stderr;
  if (!write(stream, failure.rendered()) && stream == stdout) {
    return output_lost(errno);
  }
  return failure.exit_code();
}

// The columns of the terminal that shows `stream`, or 0 when it is a pipe, a file or a terminal
// that reports no width.
std::size_t terminal_width(std::FILE* stream) {
#ifdef _WIN32
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!GetConsoleScreenBufferInfo(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream))),
                                  &info)) {
    return 0;
  }
  const int columns = info.srWindow.Right - info.srWindow.Left + 1;
  return columns > 0 ? static_cast<std::size_t>(columns) : 0;
#else
  winsize size{};
  if (ioctl(fileno(stream), TIOCGWINSZ, &size) != 0) {
    return 0;
  }
  return size.ws_col;
#endif
}

// The parse never asks the terminal: a failure or help is made for no width first, and made
// again for the width of the terminal it is shown on, if it goes to one.
template <class Parse>
vesk::cli::ParseResult parse_for_output(Parse parse) {
  vesk::cli::ParseResult result = parse(vesk::cli::ParseOptions{});
  if (!result) {
    std::FILE* stream = result.error().is_answer() ? stdout : stderr;
    if (const std::size_t width = terminal_width(stream); width != 0) {
      result = parse(vesk::cli::ParseOptions{.width = width});
    }
  }
  return result;
}

// Running out of memory is the one failure the parse cannot report as a value: it throws, and
// this says so without needing memory of its own.
template <class Run>
int guarded(Run run) {
  try {
    return run();
  } catch (const std::bad_alloc&) {
    std::fputs("vesk: out of memory\n", stderr);
    return vesk::cmdline::exit_status::out_of_memory;
  }
}

}  // namespace

#ifdef _WIN32
// Windows gives the words in UTF-16, the form in which a path must be kept. Binary mode keeps
// "\n" as it is, so piped output is byte for byte what the other systems write.
int wmain(int argc, wchar_t** argv) {
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  return guarded([&] {
    return show(parse_for_output([&](const vesk::cli::ParseOptions& options) {
      return vesk::cli::parse_command_line(argc, argv, options);
    }));
  });
}
#else
int main(int argc, char** argv) {
  return guarded([&] {
    return show(parse_for_output([&](const vesk::cli::ParseOptions& options) {
      return vesk::cli::parse_command_line(argc, argv, options);
    }));
  });
}
#endif
