#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "golden.hpp"

namespace {

namespace fs = std::filesystem;
using WideArgs = std::vector<std::wstring_view>;

// Paths from CMake use forward slashes; a path that starts with one names the current drive,
// which under Wine is the one that maps the build machine's root.
const fs::path kVeskExecutable = VESK_EXECUTABLE;
const fs::path kVeskGoldenDir = VESK_GOLDEN_DIR;
const fs::path kWindowsGoldenDir = WINDOWS_GOLDEN_DIR;

struct Run {
  DWORD exit_code = 0;
  std::string out;
  std::string err;
};

// Quotes a word so that the C runtime of the started program splits it out again unchanged:
// backslashes count only in front of a double quote, where each one is doubled.
std::wstring command_line_word(std::wstring_view word) {
  std::wstring out = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t unit : word) {
    if (unit == L'\\') {
      ++backslashes;
      continue;
    }
    out.append(unit == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    out += unit;
  }
  out.append(2 * backslashes, L'\\');
  return out + L'"';
}

struct Pipe {
  HANDLE read = nullptr;
  HANDLE write = nullptr;
};

// The write end is inherited by the started program; the read end stays with the test.
Pipe output_pipe() {
  SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  Pipe pipe;
  if (CreatePipe(&pipe.read, &pipe.write, &inherited, 0) == 0) {
    ADD_FAILURE() << "CreatePipe failed with error " << GetLastError();
    return {};
  }
  SetHandleInformation(pipe.read, HANDLE_FLAG_INHERIT, 0);
  return pipe;
}

std::string read_to_end(HANDLE handle) {
  std::string text;
  char buffer[4096];
  DWORD count = 0;
  while (ReadFile(handle, buffer, sizeof buffer, &count, nullptr) != 0 && count > 0) {
    text.append(buffer, count);
  }
  CloseHandle(handle);
  return text;
}

// Starts vesk.exe the way Windows starts any program, from a UTF-16 command line, and collects
// both output streams; one is read on its own thread, so that neither pipe can fill up and stall
// the program.
Run run_vesk(const WideArgs& args) {
  std::wstring command_line = command_line_word(kVeskExecutable.native());
  for (const std::wstring_view arg : args) {
    command_line += L' ' + command_line_word(arg);
  }
  const Pipe out = output_pipe();
  const Pipe err = output_pipe();
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = INVALID_HANDLE_VALUE;
  startup.hStdOutput = out.write;
  startup.hStdError = err.write;
  PROCESS_INFORMATION process{};
  const bool started = CreateProcessW(kVeskExecutable.c_str(), command_line.data(), nullptr,
                                      nullptr, TRUE, 0, nullptr, nullptr, &startup, &process) != 0;
  const DWORD start_error = GetLastError();
  CloseHandle(out.write);
  CloseHandle(err.write);
  Run run;
  std::thread err_reader([&run, &err] { run.err = read_to_end(err.read); });
  run.out = read_to_end(out.read);
  err_reader.join();
  if (!started) {
    ADD_FAILURE() << "cannot start " << kVeskExecutable << ": error " << start_error;
    return run;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  GetExitCodeProcess(process.hProcess, &run.exit_code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return run;
}

std::string utf8(std::u8string_view text) {
  return {text.begin(), text.end()};
}

struct Expected {
  std::string_view name;
  WideArgs args;
  DWORD exit_code;
  std::string out;
  std::string err;
};

void expect_runs(const std::vector<Expected>& cases) {
  for (const Expected& c : cases) {
    SCOPED_TRACE(c.name);
    const Run run = run_vesk(c.args);
    EXPECT_EQ(run.exit_code, c.exit_code);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
  }
}

// Words are spelled with \u escapes and unpaired surrogates with \x escapes; a \x escape is
// ended by closing the literal, since it would otherwise take the hex digits that follow.
TEST(VeskWideExecutable, PrintsTheRecordOfUtf16Arguments) {
  expect_runs({
      {"letters beyond ASCII",
       {L"send", L"\u0167\u00e4rget", L"fr\u00f6m"},
       0,
       utf8(u8"Send { target: \"\u0167\u00e4rget\", from: Some(\"fr\u00f6m\"), reply_to: None, "
            u8"deferred: false }\n"),
       ""},
      {"surrogate pairs",
       {L"ring", L"\U0001F980", L"\u65e5\u672c \U0001D11E"},
       0,
       utf8(u8"Ring { target: \"\U0001F980\", from: Some(\"\u65e5\u672c \U0001D11E\") }\n"),
       ""},
      {"quotes, spaces and backslashes survive the command line",
       {L"send", L"say \"hi\"", L"C:\\dir with space\\"},
       0,
       R"(Send { target: "say \"hi\"", from: Some("C:\\dir with space\\"), reply_to: None, )"
       "deferred: false }\n",
       ""},
      {"a path beyond ASCII",
       {L"new-alarm", L"\u00efd", L"5m", L"--message-file=C:\\T\u00ebmp\\n\u00f6te.txt",
        L"w\u00f6rd"},
       0,
       utf8(u8"NewAlarm { self_id: \"\u00efd\", time_spec: \"5m\", message_file: "
            u8"Some(\"C:\\\\T\u00ebmp\\\\n\u00f6te.txt\"), message: [\"w\u00f6rd\"] }\n"),
       ""},
      {"a path with an unpaired surrogate",
       {L"new-alarm", L"id", L"5m", L"--message-file",
        L"C:\\x\xD800"
        L"y.txt"},
       0,
       R"(NewAlarm { self_id: "id", time_spec: "5m", message_file: Some("C:\\x\u{d800}y.txt"), )"
       "message: [] }\n",
       ""},
  });
}

TEST(VeskWideExecutable, AnswersHelpAndVersionOnStandardOutput) {
  expect_runs({
      {"help", {L"--help"}, 0, vesk::test::read_golden(kVeskGoldenDir / "help/vesk.txt"), ""},
      {"version", {L"-V"}, 0, "vesk 1.10.16\n", ""},
  });
}

TEST(VeskWideExecutable, ReportsFailuresOnStandardErrorWithStatusTwo) {
  expect_runs({
      {"unknown subcommand",
       {L"foobar"},
       2,
       "",
       vesk::test::read_golden(kVeskGoldenDir / "errors/unknown-subcommand.txt")},
      {"an unpaired surrogate in a text",
       {L"send", L"a\xD800"},
       2,
       "",
       vesk::test::read_golden(kWindowsGoldenDir / "unpaired-surrogate-in-text.txt")},
  });
}

}  // namespace
