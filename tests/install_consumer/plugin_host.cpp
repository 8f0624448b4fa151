/*
 * Prints the plugin's text, or exits with 1 when it is empty.
 */
#include <cstdio>

#include "plugin.hpp"

int main() {
  const std::string text = plugin_hook_check_text();
  if (text.empty()) {
    return 1;
  }
  std::puts(text.c_str());
  return 0;
}
