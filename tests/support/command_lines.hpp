#pragma once

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

// Command lines shared by the hardening tests and the benchmarks, each written as one text whose
// words hold no space, the program name first: the 43 lines of the check program, lines of the
// commands no check covers, and lines that fail, at least one for each kind of failure.
namespace vesk::command_lines {

struct NamedLine {
  std::string_view name;
  std::string_view text;
  bool parses = true;
};

// The 43 lines of the check program, in its order and under its names.
inline constexpr NamedLine check_lines[] = {
    {"parse_ask_alias", "vesk ask target from"},
    {"parse_cleanup_session", "vesk cleanup-session"},
    {"parse_cleanup_session_with_id", "vesk cleanup-session sess123"},
    {"parse_deliver_alias", "vesk deliver target from"},
    {"parse_doctor", "vesk doctor"},
    {"parse_doctor_fix", "vesk doctor --fix"},
    {"parse_list", "vesk list"},
    {"parse_live_amend_signoff", "vesk live amend-signoff tovren extra work done"},
    {"parse_live_clear_psyche", "vesk live clear-psyche selfid"},
    {"parse_live_commune", "vesk live commune selfid"},
    {"parse_live_commune_no_id", "vesk live commune"},
    {"parse_live_context_save", "vesk live context-save selfid summary text"},
    {"parse_live_list", "vesk live list"},
    {"parse_live_list_psyches", "vesk live list-psyches"},
    {"parse_live_psyche_download", "vesk live psyche-download selfid"},
    {"parse_live_pulse_wait", "vesk live pulse-wait 120"},
    {"parse_live_revive", "vesk live revive myid"},
    {"parse_live_revive_period", "vesk live revive myid --period 300"},
    {"parse_live_start", "vesk live start waffle"},
    {"parse_live_start_period", "vesk live start waffle --period 600"},
    {"parse_live_stop", "vesk live stop myid"},
    {"parse_live_stop_all", "vesk live stop --all"},
    {"parse_poll_all_flags", "vesk poll myid listen --setup --live --psyche"},
    {"parse_poll_minimal", "vesk poll myid"},
    {"parse_poll_session_id", "vesk poll myid --session-id abc-123-uuid"},
    {"parse_qor_setup", "vesk qor-setup"},
    {"parse_reboot", "vesk reboot myid"},
    {"parse_reboot_without_id", "vesk reboot"},
    {"parse_reply_deprecated", "vesk reply sender myid"},
    {"parse_ring", "vesk ring target from"},
    {"parse_ring_without_from", "vesk ring target"},
    {"parse_send", "vesk send target from"},
    {"parse_send_deferred", "vesk send target from --deferred"},
    {"parse_send_with_reply_to", "vesk send target --reply-to myid"},
    {"parse_send_without_from", "vesk send target"},
    {"parse_session_resume", "vesk session-resume"},
    {"parse_setup", "vesk setup testid"},
    {"parse_setup_with_mode", "vesk setup testid wait"},
    {"parse_stash", "vesk stash myid"},
    {"parse_stash_with_psyche", "vesk stash myid has_psyche"},
    {"parse_stop_all", "vesk stop --all"},
    {"parse_stop_id", "vesk stop myid"},
    {"reject_unknown_subcommand", "vesk foobar", false},
};
static_assert(std::size(check_lines) == 43);

inline constexpr std::string_view unchecked_lines[] = {
    "vesk whoami",
    "vesk signoff myid yes",
    "vesk plugin-session-start",
    "vesk new-alarm --message-file body.txt me 10m wake up",
    "vesk new-alarm me 10m wake --message-file body.txt",
    "vesk version-remind 1.10.9",
    "vesk hook-subagent-start",
    "vesk hook-subagent-stop",
    "vesk list-working myid",
    "vesk _psyche-wrapper selfid 600 3 main",
    "vesk _spine-wrapper spine1 touch1",
    "vesk _touch-wrapper spine1 touch1",
    "vesk hook-check",
    "vesk hook-idle",
    "vesk hook-prompt",
    "vesk _echo-commune --force uuid1 selfid psyche1 --forward-to-self",
    "vesk poll myid --timeout=007 --pulse-interval +30 --once",
    "vesk send --deferred -- -x -",
    "vesk live list --all --here",
    "vesk live context-save selfid done --all",
    "vesk live suppress-drift selfid waffle",
    "vesk live boot-spine myid",
    "vesk live signoff myid yes -m done",
    "vesk live signoff myid -mdone",
    "vesk live fork waffle myid --period 7",
    "vesk live pick-spec --resolve tovren",
    "vesk poll myid --timeout 7 --once",
};

inline constexpr std::string_view failure_lines[] = {
    "vesk",
    "vesk live",
    "vesk live bogus",
    "vesk sned target",
    "vesk --help",
    "vesk -h",
    "vesk --version",
    "vesk -V",
    "vesk send --help",
    "vesk help live start",
    "vesk live help",
    "vesk setup",
    "vesk new-alarm me",
    "vesk live fork waffle",
    "vesk whoami extra",
    "vesk stop myid other",
    "vesk list --bogus",
    "vesk live suppress-drift selfid --project waffle",
    "vesk live amend-signoff tovren --all",
    "vesk new-alarm --message-file= me 10m",
    "vesk poll myid --timeout abc",
    "vesk live start waffle --period 18446744073709551616",
    "vesk _psyche-wrapper selfid 600 4294967296 main",
    "vesk live pulse-wait -1",
    "vesk list --all --offline",
    "vesk live list --offline --all",
    "vesk poll myid --timeout",
    "vesk send target --deferred=yes",
    "vesk send \xFF",
    "vesk poll myid --timeout 1 --timeout 2",
    "vesk list --all --all",
};

using Words = std::vector<std::string_view>;

// Views of the words of `text`, which must outlive them.
inline Words split_words(std::string_view text) {
  Words words;
  while (!text.empty()) {
    const std::size_t end = text.find(' ');
    words.push_back(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  return words;
}

// The words of the check lines followed by those of the unchecked lines.
inline std::vector<Words> check_and_unchecked_words() {
  std::vector<Words> lines;
  for (const NamedLine& line : check_lines) {
    lines.push_back(split_words(line.text));
  }
  for (const std::string_view text : unchecked_lines) {
    lines.push_back(split_words(text));
  }
  return lines;
}

// The words of every line above: the check lines, the unchecked lines, the failing lines.
inline std::vector<Words> every_words() {
  std::vector<Words> lines = check_and_unchecked_words();
  for (const std::string_view text : failure_lines) {
    lines.push_back(split_words(text));
  }
  return lines;
}

// The words of a line as one text, for a test to say which line it is at.
inline std::string joined(const Words& words) {
  std::string text;
  for (const std::string_view word : words) {
    text += text.empty() ? "" : " ";
    text += word;
  }
  return text;
}

}  // namespace vesk::command_lines
