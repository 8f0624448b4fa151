#include "vesk/cmdline/console/console.hpp"

#include <cerrno>
#include <cstring>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace vesk::cmdline {
namespace {

#ifdef _WIN32
HANDLE handle_of(std::FILE* stream) {
  return reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
}

// A console shows bytes in its own code page, seldom UTF-8, so text for a console goes through
// the wide API. A pipe or a file gets the UTF-8 bytes unchanged, as on every other system.
bool write_to_console(std::FILE* stream, std::string_view text) {
  const HANDLE handle = handle_of(stream);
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

void say(std::string_view program, const char* what) {
  std::fwrite(program.data(), 1, program.size(), stderr);
  std::fputs(what, stderr);
}

std::FILE* stream_for(const Failure& failure) {
  return failure.is_answer() ? stdout : stderr;
}

}  // namespace

std::size_t terminal_width(std::FILE* stream) {
#ifdef _WIN32
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!GetConsoleScreenBufferInfo(handle_of(stream), &info)) {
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

RenderOptions render_options_for(const Failure& failure) {
  return {.width = terminal_width(stream_for(failure))};
}

int write_output(std::string_view program, std::FILE* stream, std::string_view text) {
  errno = 0;
  if (write(stream, text)) {
    return exit_status::success;
  }
  // Output that did not reach its reader must not pass for success; stderr says why, if it can.
  const int error = errno;
  say(program, ": the output could not be written: ");
  std::fputs(std::strerror(error), stderr);
  std::fputs("\n", stderr);
  return exit_status::output_lost;
}

int write_failure(std::string_view program, const Failure& failure) {
  std::FILE* stream = stream_for(failure);
  if (stream == stdout) {
    const int status = write_output(program, stream, failure.rendered());
    return status != exit_status::success ? status : failure.exit_code();
  }
  // Nothing is left to tell the user when standard error itself is lost.
  write(stream, failure.rendered());
  return failure.exit_code();
}

int present_failure(std::string_view program, const Failure& failure) {
  return write_failure(program, failure);
}

int report_out_of_memory(std::string_view program) {
  say(program, ": out of memory\n");
  return exit_status::out_of_memory;
}

int write_companion_answer(std::string_view companion, const std::optional<std::string>& answer) {
  if (!answer) {
    std::fputs("usage: ", stderr);
    say(companion, " words INDEX WORD... | bash WORDBREAKS LINE | powershell INDEX xHEX...\n");
    return exit_status::failure;
  }
  const bool written = std::fwrite(answer->data(), 1, answer->size(), stdout) == answer->size();
  return std::fflush(stdout) == 0 && written ? exit_status::success : exit_status::output_lost;
}

#ifdef _WIN32
void use_binary_output() {
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}
#endif

}  // namespace vesk::cmdline
