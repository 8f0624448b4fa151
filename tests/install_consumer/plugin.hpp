#pragma once

#include <string>

// The text form of what `vesk hook-check` parses to, or an empty text when it does not parse.
std::string plugin_hook_check_text();
