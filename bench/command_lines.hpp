#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>
#include <vector>

// The command lines that the performance figures are taken on, shared by the benchmarks and by
// the instruction-count driver so that both measure the same words.
namespace vesk::bench {

// A command line written as one text; none of its words holds a space.
struct NamedLine {
  std::string_view name;
  std::string_view text;
  bool parses = true;
};

// The lines the performance goals name, one benchmark each.
inline constexpr NamedLine headline_lines[] = {
    {"send", "vesk send target from"},
    {"poll_session_id_timeout", "vesk poll myid --session-id abc-123-uuid --timeout 700"},
    {"live_start_period", "vesk live start waffle --period 600"},
    {"live_amend_signoff", "vesk live amend-signoff tovren extra work done"},
    {"echo_commune", "vesk _echo-commune --force uuid1 selfid psyche1 --forward-to-self"},
    {"hook_check", "vesk hook-check"},
    {"unknown_subcommand", "vesk foobar", false},
};

// The 43 lines of the check program, in its order.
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

// The line whose trailing list grows in the scaling figures; the extra words follow it.
inline constexpr std::string_view trailing_list_line = "vesk live context-save selfid";

// Views of the words of `text`, which must outlive them.
inline std::vector<std::string_view> split_words(std::string_view text) {
  std::vector<std::string_view> words;
  while (!text.empty()) {
    const std::size_t end = text.find(' ');
    words.push_back(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  return words;
}

// `trailing_list_line` followed by `extra` ordinary words of a summary.
inline std::vector<std::string_view> trailing_list_words(std::size_t extra) {
  static constexpr std::string_view summary_words[] = {"context", "saved",  "after", "the",
                                                       "long",    "review", "of",    "phase"};
  std::vector<std::string_view> words = split_words(trailing_list_line);
  words.reserve(words.size() + extra);
  for (std::size_t i = 0; i < extra; ++i) {
    words.push_back(summary_words[i % std::size(summary_words)]);
  }
  return words;
}

}  // namespace vesk::bench
