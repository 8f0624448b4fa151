#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vesk::records {

// Appends `text` between double quotes in the record text form: `"` and `\` get a backslash,
// tab, carriage return, line feed and NUL become \t \r \n \0, other code points that are not
// printable (cmdline::unicode::is_printable, which error messages follow too) become \u{hex}, and
// bytes that are not valid UTF-8 become \xHH, so the original bytes can always be recovered.
void append_quoted_text(std::string& out, std::string_view text);

// Like append_quoted_text, for the path as the operating system holds it: bytes on POSIX, UTF-16
// on Windows, where an unpaired surrogate is written as \u{d800}..\u{dfff}.
void append_quoted_path(std::string& out, const std::filesystem::path& path);

}  // namespace vesk::records
