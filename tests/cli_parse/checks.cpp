/*
 * Feeds word lists to parse_command_line and compares the records that come back with the values
 * the grammar should give. The usual path is holds_subcommand first, then a lookup of the expected
 * alternative, then the field comparisons; the order matters, because the earlier steps make the
 * later dereferences valid. The checks pass nothing to one another. Their descriptors are gathered
 * by hand in check_table, whose order and layout are verified at compile time, and
 * cli_parse_checks hands that table to the runner.
 */
#include "checks.hpp"

#include <array>

#include "parse_expectations.hpp"

namespace vesk::checks {
namespace {

using cli::Commands;
using cli::LiveCommands;
using cli::OptionalNumber;
using cli::OptionalText;
using cli::parse_command_line;
using cli::ParseResult;
using cli::TextList;
using cli::to_text_form;

// With no mode word after the id, mode must come out as "listen".
CK(parse_setup) {
  // The result needs a named local: commands is bound to data reached through it, and the record
  // looked up below is used until the end of the check.
  const ParseResult parsed = parse_command_line({"vesk", "setup", "testid"});
  // ASSERT_TRUE returns from the check when it fails, so parsed->command is dereferenced below
  // only after a successful parse that gave a subcommand.
  ASSERT_TRUE(holds_subcommand(parsed));
  const Commands& commands = *parsed->command;
  const auto* setup = commands.get_if<Commands::Setup>();
  // A null pointer means that the words were parsed as some other subcommand. FAIL also returns,
  // so setup is not null in the assertions that follow, and the message shows what was parsed
  // instead.
  if (setup == nullptr) {
    FAIL() << "expected Setup, got " << to_text_form(commands);
  }
  ASSERT_EQ(setup->id, "testid");
  ASSERT_EQ(setup->mode, "listen");
}

// The second positional word replaces the default: "wait" is expected here where parse_setup
// expects "listen".
CK(parse_setup_with_mode) {
  const ParseResult parsed = parse_command_line({"vesk", "setup", "testid", "wait"});
  ASSERT_TRUE(holds_subcommand(parsed));
  const Commands& commands = *parsed->command;
  const auto* setup = commands.get_if<Commands::Setup>();
  if (setup == nullptr) {
    FAIL() << "expected Setup, got " << to_text_form(commands);
  }
  ASSERT_EQ(setup->id, "testid");
  ASSERT_EQ(setup->mode, "wait");
}

// Pins what poll gives when it gets nothing but an id: mode "listen", three flags off and a
// timeout of 500. A changed default timeout must be followed here and in parse_poll_all_flags,
// which expects 500 as well.
CK(parse_poll_minimal) {
  const ParseResult parsed = parse_command_line({"vesk", "poll", "myid"});
  ASSERT_TRUE(holds_subcommand(parsed));
  const Commands& commands = *parsed->command;
  const auto* poll = commands.get_if<Commands::Poll>();
  if (poll == nullptr) {
    FAIL() << "expected Poll, got " << to_text_form(commands);
  }
  ASSERT_EQ(poll->id, "myid");
  ASSERT_EQ(poll->mode, "listen");
  ASSERT_FALSE(poll->setup);
  ASSERT_FALSE(poll->live);
  ASSERT_FALSE(poll->psyche);
  ASSERT_EQ(poll->timeout, 500U);
}

// The three flags come after both positional words and take no value. Switching them on must leave
// the timeout at its default, since no word here sets it.
CK(parse_poll_all_flags) {
  const ParseResult parsed =
      parse_command_line({"vesk", "poll", "myid", "listen", "--setup", "--live", "--psyche"});
  ASSERT_TRUE(holds_subcommand(parsed));
  const Commands& commands = *parsed->command;
  const auto* poll = commands.get_if<Commands::Poll>();
  if (poll == nullptr) {
    FAIL() << "expected Poll, got " << to_text_form(commands);
  }
  ASSERT_EQ(poll->id, "myid");
  ASSERT_EQ(poll->mode, "listen");
  ASSERT_TRUE(poll->setup);
  ASSERT_TRUE(poll->live);
  ASSERT_TRUE(poll->psyche);
  ASSERT_EQ(poll->timeout, 500U);
}

// The word after --session-id belongs to the option. If it were read as a positional word,
// "abc-123-uuid" would land in the place of the mode and session_id would stay unset.
CK(parse_poll_session_id) {
  const ParseResult parsed =
      parse_command_line({"vesk", "poll", "myid", "--session-id", "abc-123-uuid"});
  ASSERT_TRUE(holds_subcommand(parsed));
  const Commands& commands = *parsed->command;
  const auto* poll = commands.get_if<Commands::Poll>();
  if (poll == nullptr) {
    FAIL() << "expected Poll, got " << to_text_form(commands);
  }
  ASSERT_EQ(poll->id, "myid");
  ASSERT_EQ(poll->session_id, OptionalText("abc-123-uuid"));
}

CK(parse_doctor) {
  const ParseResult parsed = parse_command_line({"vesk", "doctor"});
  ASSERT_TRUE(holds_subcommand(parsed));
  const Commands& commands = *parsed->command;
  const auto* doctor = commands.get_if<Commands::Doctor>();
  if (doctor == nullptr) {
    FAIL() << "expected Doctor, got " << to_text_form(commands);
  }
  ASSERT_FALSE(doctor->fix);
}

// The words are those of parse_doctor plus --fix, so the flag alone must account for fix going
// from false to true.
CK(parse_doctor_fix) {
  const ParseResult parsed = parse_command_line({"vesk", "doctor", "--fix"});
  ASSERT_TRUE(holds_subcommand(parsed));
  const Commands& commands = *parsed->command;
  const auto* doctor = commands.get_if<Commands::Doctor>();
  if (doctor == nullptr) {
    FAIL() << "expected Doctor, got " << to_text_form(commands);
  }
  ASSERT_TRUE(doctor->fix);
}

// Positional words fill the record in order, the first going to target and the second to from.
// What was not given must read as absent: a default-constructed OptionalText for reply_to, false
// for deferred.
CK(parse_send) {
  const ParseResult parsed = parse_command_line({"vesk", "send", "target", "from"});
  ASSERT_TRUE(holds_subcommand(parsed));
  const Commands& commands = *parsed->command;
  const auto* send = commands.get_if<Commands::Send>();
  if (send == nullptr) {
    FAIL() << "expected Send, got " << to_text_form(commands);
  }
  ASSERT_EQ(send->target, "target");
  ASSERT_EQ(send->from, OptionalText("from"));
  ASSERT_EQ(send->reply_to, OptionalText());
  ASSERT_FALSE(send->deferred);
}

// The second positional word may be left out: the parse still succeeds, and from compares equal to
// an empty OptionalText instead of taking over the target.
CK(parse_send_without_from) {
  const ParseResult parsed = parse_command_line({"vesk", "send", "target"});
  ASSERT_TRUE(holds_subcommand(parsed));
  const Commands& commands = *parsed->command;
  const auto* send = commands.get_if<Commands::Send>();
  if (send == nullptr) {
    FAIL() << "expected Send, got " << to_text_form(commands);
  }
  ASSERT_EQ(send->target, "target");
  ASSERT_EQ(send->from, OptionalText());
  ASSERT_EQ(send->reply_to, OptionalText());
  ASSERT_FALSE(send->deferred);
}

// The value "myid" stands after the target, where a from word could also stand. Asserting both
// fields shows that the option took it: reply_to holds "myid" and from stays unset.
CK(parse_send_with_reply_to) {
  const ParseResult parsed = parse_command_line({"vesk", "send", "target", "--reply-to", "myid"});
  ASSERT_TRUE(holds_subcommand(parsed));
  const Commands& commands = *parsed->command;
  const auto* send = commands.get_if<Commands::Send>();
  if (send == nullptr) {
    FAIL() << "expected Send with --reply-to, got " << to_text_form(commands);
  }
  ASSERT_EQ(send->target, "target");
  ASSERT_EQ(send->from, OptionalText());
  ASSERT_EQ(send->reply_to, OptionalText("myid"));
  ASSERT_FALSE(send->deferred);
}

// The flag follows both positional words and must change deferred alone; target, from and reply_to
// are expected exactly as in parse_send.
CK(parse_send_deferred) {
  const ParseResult parsed = parse_command_line({"vesk", "send", "target", "from", "--deferred"});
  ASSERT_TRUE(holds_subcommand(parsed));
  const Commands& commands = *parsed->command;
  const auto* send = commands.get_if<Commands::Send>();
  if (send == nullptr) {
    FAIL() << "expected Send with --deferred, got " << to_text_form(commands);
  }
  ASSERT_EQ(send->target, "target");
  ASSERT_EQ(send->from, OptionalText("from"));
  ASSERT_EQ(send->reply_to, OptionalText());
  ASSERT_TRUE(send->deferred);
}

// Another spelling of send: the same two words must give a Commands::Send with the same fields as
// in parse_send, so code that handles the record needs no separate case for deliver.
CK(parse_deliver_alias) {
  const ParseResult parsed = parse_command_line({"vesk", "deliver", "target", "from"});
  ASSERT_TRUE(holds_subcommand(parsed));
  const Commands& commands = *parsed->command;
  const auto* send = commands.get_if<Commands::Send>();
  if (send == nullptr) {
    FAIL() << "expected Send (via deliver alias), got " << to_text_form(commands);
  }
  ASSERT_EQ(send->target, "target");
  ASSERT_EQ(send->from, OptionalText("from"));
  ASSERT_EQ(send->reply_to, OptionalText());
  ASSERT_FALSE(send->deferred);
}

// The positional words are laid out as for send, but the record is a type of its own, so looking
// up Commands::Send in this result gives null.
CK(parse_ring) {
  const ParseResult parsed = parse_command_line({"vesk", "ring", "target", "from"});
  ASSERT_TRUE(holds_subcommand(parsed));
  const Commands& commands = *parsed->command;
  const auto* ring = commands.get_if<Commands::Ring>();
  if (ring == nullptr) {
    FAIL() << "expected Ring, got " << to_text_form(commands);
  }
  ASSERT_EQ(ring->target, "target");
  ASSERT_EQ(ring->from, OptionalText("from"));
}

// As with send, a single positional word is the target, and the missing second one leaves from
// unset without failing the parse.
CK(parse_ring_without_from) {
  const ParseResult parsed = parse_command_line({"vesk", "ring", "target"});
  ASSERT_TRUE(holds_subcommand(parsed));
  const Commands& commands = *parsed->command;
  const auto* ring = commands.get_if<Commands::Ring>();
  if (ring == nullptr) {
    FAIL() << "expected Ring, got " << to_text_form(commands);
  }
  ASSERT_EQ(ring->target, "target");
  ASSERT_EQ(ring->from, OptionalText());
}

// Here ask must end up as Commands::Ring, with the fields that parse_ring expects for the same two
// words.
CK(parse_ask_alias) {
  const ParseResult parsed = parse_command_line({"vesk", "ask", "target", "from"});
  ASSERT_TRUE(holds_subcommand(parsed));
  const Commands& commands = *parsed->command;
  const auto* ring = commands.get_if<Commands::Ring>();
  if (ring == nullptr) {
    FAIL() << "expected Ring (via ask alias), got " << to_text_form(commands);
  }
  ASSERT_EQ(ring->target, "target");
  ASSERT_EQ(ring->from, OptionalText("from"));
}

// The deprecated reply still parses, and into a record of its own; it is not folded into Send the
// way deliver is. The first word goes to sender and the second to my_id, which is an optional
// text.
CK(parse_reply_deprecated) {
  const ParseResult parsed = parse_command_line({"vesk", "reply", "sender", "myid"});
  ASSERT_TRUE(holds_subcommand(parsed));
  const Commands& commands = *parsed->command;
  const auto* reply = commands.get_if<Commands::Reply>();
  if (reply == nullptr) {
    FAIL() << "expected Reply (deprecated), got " << to_text_form(commands);
  }
  ASSERT_EQ(reply->sender, "sender");
  ASSERT_EQ(reply->my_id, OptionalText("myid"));
}

CK(parse_list) {
  const ParseResult parsed = parse_command_line({"vesk", "list"});
  ASSERT_TRUE(holds_subcommand(parsed));
  const auto* list = parsed->command->get_if<Commands::List>();
  // The null test has to come first: && stops there when the lookup fails, and the member reads to
  // its right would otherwise go through a null pointer. The flags are expected to be off because
  // none was given.
  ASSERT_TRUE(list != nullptr && !list->all && !list->offline && !list->here);
}

// The id is compared as an OptionalText, unlike the plain text id of setup, because stop can also
// be given without one, as parse_stop_all does.
CK(parse_stop_id) {
  const ParseResult parsed = parse_command_line({"vesk", "stop", "myid"});
  ASSERT_TRUE(holds_subcommand(parsed));
  const Commands& commands = *parsed->command;
  const auto* stop = commands.get_if<Commands::Stop>();
  if (stop == nullptr) {
    FAIL() << "expected Stop, got " << to_text_form(commands);
  }
  ASSERT_EQ(stop->id, OptionalText("myid"));
  ASSERT_FALSE(stop->all);
}

// With --all no id is needed: the parse must succeed with id unset, so code that reads the record
// has to look at all before it counts on an id.
CK(parse_stop_all) {
  const ParseResult parsed = parse_command_line({"vesk", "stop", "--all"});
  ASSERT_TRUE(holds_subcommand(parsed));
  const Commands& commands = *parsed->command;
  const auto* stop = commands.get_if<Commands::Stop>();
  if (stop == nullptr) {
    FAIL() << "expected Stop, got " << to_text_form(commands);
  }
  ASSERT_EQ(stop->id, OptionalText());
  ASSERT_TRUE(stop->all);
}

// A missing session id is not a parse failure; it reaches the caller as an unset session_id.
CK(parse_cleanup_session) {
  const ParseResult parsed = parse_command_line({"vesk", "cleanup-session"});
  ASSERT_TRUE(holds_subcommand(parsed));
  const Commands& commands = *parsed->command;
  const auto* cleanup = commands.get_if<Commands::CleanupSession>();
  if (cleanup == nullptr) {
    FAIL() << "expected CleanupSession, got " << to_text_form(commands);
  }
  ASSERT_EQ(cleanup->session_id, OptionalText());
}

// The same field as in parse_cleanup_session, now filled from a positional word and not from a
// --session-id option as in poll.
CK(parse_cleanup_session_with_id) {
  const ParseResult parsed = parse_command_line({"vesk", "cleanup-session", "sess123"});
  ASSERT_TRUE(holds_subcommand(parsed));
  const Commands& commands = *parsed->command;
  const auto* cleanup = commands.get_if<Commands::CleanupSession>();
  if (cleanup == nullptr) {
    FAIL() << "expected CleanupSession, got " << to_text_form(commands);
  }
  ASSERT_EQ(cleanup->session_id, OptionalText("sess123"));
}

// No fields are compared, so finding the alternative is the whole expectation; a null pointer
// fails the assertion.
CK(parse_qor_setup) {
  const ParseResult parsed = parse_command_line({"vesk", "qor-setup"});
  ASSERT_TRUE(holds_subcommand(parsed));
  ASSERT_TRUE(parsed->command->get_if<Commands::QorSetup>() != nullptr);
}

// The id is optional for reboot; this is the case where it is given, and parse_reboot_without_id
// covers the other.
CK(parse_reboot) {
  const ParseResult parsed = parse_command_line({"vesk", "reboot", "myid"});
  ASSERT_TRUE(holds_subcommand(parsed));
  const Commands& commands = *parsed->command;
  const auto* reboot = commands.get_if<Commands::Reboot>();
  if (reboot == nullptr) {
    FAIL() << "expected Reboot, got " << to_text_form(commands);
  }
  ASSERT_EQ(reboot->id, OptionalText("myid"));
}

// Leaving the id out must still give a Reboot record, with id comparing equal to an empty
// OptionalText.
CK(parse_reboot_without_id) {
  const ParseResult parsed = parse_command_line({"vesk", "reboot"});
  ASSERT_TRUE(holds_subcommand(parsed));
  const Commands& commands = *parsed->command;
  const auto* reboot = commands.get_if<Commands::Reboot>();
  if (reboot == nullptr) {
    FAIL() << "expected Reboot, got " << to_text_form(commands);
  }
  ASSERT_EQ(reboot->id, OptionalText());
}

// The two fields differ in kind: id is compared as plain text, while has_psyche is an optional
// text that stays unset when the second word is missing.
CK(parse_stash) {
  const ParseResult parsed = parse_command_line({"vesk", "stash", "myid"});
  ASSERT_TRUE(holds_subcommand(parsed));
  const Commands& commands = *parsed->command;
  const auto* stash = commands.get_if<Commands::Stash>();
  if (stash == nullptr) {
    FAIL() << "expected Stash, got " << to_text_form(commands);
  }
  ASSERT_EQ(stash->id, "myid");
  ASSERT_EQ(stash->has_psyche, OptionalText());
}

// In spite of its name, has_psyche is no flag. It keeps the second positional word as text, here
// the literal word "has_psyche", so a bare true or false would not match.
CK(parse_stash_with_psyche) {
  const ParseResult parsed = parse_command_line({"vesk", "stash", "myid", "has_psyche"});
  ASSERT_TRUE(holds_subcommand(parsed));
  const Commands& commands = *parsed->command;
  const auto* stash = commands.get_if<Commands::Stash>();
  if (stash == nullptr) {
    FAIL() << "expected Stash, got " << to_text_form(commands);
  }
  ASSERT_EQ(stash->id, "myid");
  ASSERT_EQ(stash->has_psyche, OptionalText("has_psyche"));
}

// Like parse_qor_setup, this looks at nothing beyond the alternative that was chosen.
CK(parse_session_resume) {
  const ParseResult parsed = parse_command_line({"vesk", "session-resume"});
  ASSERT_TRUE(holds_subcommand(parsed));
  ASSERT_TRUE(parsed->command->get_if<Commands::SessionResume>() != nullptr);
}

// A live command nests two levels: Commands holds Live, which holds one of the LiveCommands
// records. The words "live" and "start" pick the levels, and "waffle" is the first positional word
// of the inner one.
CK(parse_live_start) {
  const ParseResult parsed = parse_command_line({"vesk", "live", "start", "waffle"});
  ASSERT_TRUE(holds_subcommand(parsed));
  const Commands& commands = *parsed->command;
  // The lookup gives null both when the outer command is not live and when it is live with another
  // subcommand, so one test covers the two cases and the message has to tell them apart.
  const auto* start = live_subcommand<LiveCommands::Start>(commands);
  if (start == nullptr) {
    FAIL() << "expected Live Start, got " << to_text_form(commands);
  }
  ASSERT_EQ(start->id, "waffle");
  // An unset period is distinct from a number: it lets the code behind the parser see that
  // --period was not given.
  ASSERT_EQ(start->period, OptionalNumber());
}

// The option value arrives as the text "600" and must come back as the number 600, held in an
// OptionalNumber, while the positional id keeps its place.
CK(parse_live_start_period) {
  const ParseResult parsed =
      parse_command_line({"vesk", "live", "start", "waffle", "--period", "600"});
  ASSERT_TRUE(holds_subcommand(parsed));
  const Commands& commands = *parsed->command;
  const auto* start = live_subcommand<LiveCommands::Start>(commands);
  if (start == nullptr) {
    FAIL() << "expected Live Start, got " << to_text_form(commands);
  }
  ASSERT_EQ(start->id, "waffle");
  ASSERT_EQ(start->period, OptionalNumber(600));
}

// The record is LiveCommands::Stop, a different type from Commands::Stop, although both have id
// and all and follow the same rules as in parse_stop_id.
CK(parse_live_stop) {
  const ParseResult parsed = parse_command_line({"vesk", "live", "stop", "myid"});
  ASSERT_TRUE(holds_subcommand(parsed));
  const Commands& commands = *parsed->command;
  const auto* stop = live_subcommand<LiveCommands::Stop>(commands);
  if (stop == nullptr) {
    FAIL() << "expected Live Stop, got " << to_text_form(commands);
  }
  ASSERT_EQ(stop->id, OptionalText("myid"));
  ASSERT_FALSE(stop->all);
}

// The nested counterpart of parse_stop_all: the flag replaces the id, which stays unset.
CK(parse_live_stop_all) {
  const ParseResult parsed = parse_command_line({"vesk", "live", "stop", "--all"});
  ASSERT_TRUE(holds_subcommand(parsed));
  const Commands& commands = *parsed->command;
  const auto* stop = live_subcommand<LiveCommands::Stop>(commands);
  if (stop == nullptr) {
    FAIL() << "expected Live Stop, got " << to_text_form(commands);
  }
  ASSERT_EQ(stop->id, OptionalText());
  ASSERT_TRUE(stop->all);
}

CK(parse_live_list) {
  const ParseResult parsed = parse_command_line({"vesk", "live", "list"});
  ASSERT_TRUE(holds_subcommand(parsed));
  const Commands& commands = *parsed->command;
  const auto* list = live_subcommand<LiveCommands::List>(commands);
  // The order of the operands matters: || stops at a null list before any member is read. A wrong
  // flag and a wrong subcommand share this one message, and the text form shows which of them it
  // was.
  if (list == nullptr || list->all || list->offline || list->here) {
    FAIL() << "expected Live List, got " << to_text_form(commands);
  }
}

// self_id is an optional text here, so the comparison wraps the expected word;
// parse_live_commune_no_id covers the call without it.
CK(parse_live_commune) {
  const ParseResult parsed = parse_command_line({"vesk", "live", "commune", "selfid"});
  ASSERT_TRUE(holds_subcommand(parsed));
  const Commands& commands = *parsed->command;
  const auto* commune = live_subcommand<LiveCommands::Commune>(commands);
  if (commune == nullptr) {
    FAIL() << "expected Live Commune, got " << to_text_form(commands);
  }
  ASSERT_EQ(commune->self_id, OptionalText("selfid"));
}

// The word list ends at the subcommand, and the parse must still succeed with self_id unset.
CK(parse_live_commune_no_id) {
  const ParseResult parsed = parse_command_line({"vesk", "live", "commune"});
  ASSERT_TRUE(holds_subcommand(parsed));
  const Commands& commands = *parsed->command;
  const auto* commune = live_subcommand<LiveCommands::Commune>(commands);
  if (commune == nullptr) {
    FAIL() << "expected Live Commune, got " << to_text_form(commands);
  }
  ASSERT_EQ(commune->self_id, OptionalText());
}

// The first positional word goes to self_id and all the words after it are collected in message,
// in their order and still as separate items: "tovren" is left out of the list, which has three
// entries.
CK(parse_live_amend_signoff) {
  const ParseResult parsed =
      parse_command_line({"vesk", "live", "amend-signoff", "tovren", "extra", "work", "done"});
  ASSERT_TRUE(holds_subcommand(parsed));
  const Commands& commands = *parsed->command;
  const auto* amend = live_subcommand<LiveCommands::AmendSignoff>(commands);
  if (amend == nullptr) {
    FAIL() << "expected Live AmendSignoff, got " << to_text_form(commands);
  }
  ASSERT_EQ(amend->self_id, "tovren");
  // The parentheses around the list are needed: the preprocessor does not treat braces as
  // grouping, so the commas inside would split it into further macro arguments.
  ASSERT_EQ(amend->message, (TextList{"extra", "work", "done"}));
}

// The duration is a positional word, not an option, and is converted: the text "120" must compare
// equal to the unsigned number 120.
CK(parse_live_pulse_wait) {
  const ParseResult parsed = parse_command_line({"vesk", "live", "pulse-wait", "120"});
  ASSERT_TRUE(holds_subcommand(parsed));
  const Commands& commands = *parsed->command;
  const auto* pulse_wait = live_subcommand<LiveCommands::PulseWait>(commands);
  if (pulse_wait == nullptr) {
    FAIL() << "expected Live PulseWait, got " << to_text_form(commands);
  }
  ASSERT_EQ(pulse_wait->seconds, 120U);
}

// list-psyches must be told apart from list, whose name it begins with; the two have separate
// record types.
CK(parse_live_list_psyches) {
  const ParseResult parsed = parse_command_line({"vesk", "live", "list-psyches"});
  ASSERT_TRUE(holds_subcommand(parsed));
  const Commands& commands = *parsed->command;
  if (live_subcommand<LiveCommands::ListPsyches>(commands) == nullptr) {
    FAIL() << "expected Live ListPsyches, got " << to_text_form(commands);
  }
}

// The trailing words are gathered as in parse_live_amend_signoff: after "selfid" is taken, summary
// holds the two items "summary" and "text", not one joined string.
CK(parse_live_context_save) {
  const ParseResult parsed =
      parse_command_line({"vesk", "live", "context-save", "selfid", "summary", "text"});
  ASSERT_TRUE(holds_subcommand(parsed));
  const Commands& commands = *parsed->command;
  const auto* context_save = live_subcommand<LiveCommands::ContextSave>(commands);
  if (context_save == nullptr) {
    FAIL() << "expected Live ContextSave, got " << to_text_form(commands);
  }
  ASSERT_EQ(context_save->self_id, "selfid");
  ASSERT_EQ(context_save->summary, (TextList{"summary", "text"}));
}

// self_id is compared as an optional text, as for commune, whereas amend-signoff and context-save
// compare theirs as plain text.
CK(parse_live_psyche_download) {
  const ParseResult parsed = parse_command_line({"vesk", "live", "psyche-download", "selfid"});
  ASSERT_TRUE(holds_subcommand(parsed));
  const Commands& commands = *parsed->command;
  const auto* download = live_subcommand<LiveCommands::PsycheDownload>(commands);
  if (download == nullptr) {
    FAIL() << "expected Live PsycheDownload, got " << to_text_form(commands);
  }
  ASSERT_EQ(download->self_id, OptionalText("selfid"));
}

CK(parse_live_clear_psyche) {
  const ParseResult parsed = parse_command_line({"vesk", "live", "clear-psyche", "selfid"});
  ASSERT_TRUE(holds_subcommand(parsed));
  const Commands& commands = *parsed->command;
  const auto* clear = live_subcommand<LiveCommands::ClearPsyche>(commands);
  if (clear == nullptr) {
    FAIL() << "expected Live ClearPsyche, got " << to_text_form(commands);
  }
  ASSERT_EQ(clear->self_id, OptionalText("selfid"));
}

// revive is expected to read its words as live start does: one id, and a period that stays unset
// unless the option is given.
CK(parse_live_revive) {
  const ParseResult parsed = parse_command_line({"vesk", "live", "revive", "myid"});
  ASSERT_TRUE(holds_subcommand(parsed));
  const Commands& commands = *parsed->command;
  const auto* revive = live_subcommand<LiveCommands::Revive>(commands);
  if (revive == nullptr) {
    FAIL() << "expected Live Revive, got " << to_text_form(commands);
  }
  ASSERT_EQ(revive->id, "myid");
  ASSERT_EQ(revive->period, OptionalNumber());
}

// The text "300" after --period must become the number 300 and must not be taken for a second
// positional word.
CK(parse_live_revive_period) {
  const ParseResult parsed =
      parse_command_line({"vesk", "live", "revive", "myid", "--period", "300"});
  ASSERT_TRUE(holds_subcommand(parsed));
  const Commands& commands = *parsed->command;
  const auto* revive = live_subcommand<LiveCommands::Revive>(commands);
  if (revive == nullptr) {
    FAIL() << "expected Live Revive, got " << to_text_form(commands);
  }
  ASSERT_EQ(revive->id, "myid");
  ASSERT_EQ(revive->period, OptionalNumber(300));
}

// The one check here that wants the parse to fail. It therefore skips holds_subcommand, which
// would report the wanted failure as an error.
CK(reject_unknown_subcommand) {
  // A parse result converts to true when it holds a record, so entering this branch means that the
  // unknown word was accepted.
  if (parse_command_line({"vesk", "foobar"})) {
    FAIL() << "unknown subcommand 'foobar' should fail to parse";
  }
}

// The runner registers what stands in this table, so a new check needs its descriptor added here
// at its sorted place. The array deduces its length from the entries, which leaves no count to
// update in this file, though the comment in checks.hpp states one.
constexpr std::array check_table{
    parse_ask_alias_descriptor,
    parse_cleanup_session_descriptor,
    parse_cleanup_session_with_id_descriptor,
    parse_deliver_alias_descriptor,
    parse_doctor_descriptor,
    parse_doctor_fix_descriptor,
    parse_list_descriptor,
    parse_live_amend_signoff_descriptor,
    parse_live_clear_psyche_descriptor,
    parse_live_commune_descriptor,
    parse_live_commune_no_id_descriptor,
    parse_live_context_save_descriptor,
    parse_live_list_descriptor,
    parse_live_list_psyches_descriptor,
    parse_live_psyche_download_descriptor,
    parse_live_pulse_wait_descriptor,
    parse_live_revive_descriptor,
    parse_live_revive_period_descriptor,
    parse_live_start_descriptor,
    parse_live_start_period_descriptor,
    parse_live_stop_descriptor,
    parse_live_stop_all_descriptor,
    parse_poll_all_flags_descriptor,
    parse_poll_minimal_descriptor,
    parse_poll_session_id_descriptor,
    parse_qor_setup_descriptor,
    parse_reboot_descriptor,
    parse_reboot_without_id_descriptor,
    parse_reply_deprecated_descriptor,
    parse_ring_descriptor,
    parse_ring_without_from_descriptor,
    parse_send_descriptor,
    parse_send_deferred_descriptor,
    parse_send_with_reply_to_descriptor,
    parse_send_without_from_descriptor,
    parse_session_resume_descriptor,
    parse_setup_descriptor,
    parse_setup_with_mode_descriptor,
    parse_stash_descriptor,
    parse_stash_with_psyche_descriptor,
    parse_stop_all_descriptor,
    parse_stop_id_descriptor,
    reject_unknown_subcommand_descriptor,
};

// Byte-wise order puts a name before longer names that begin with it, as parse_send before
// parse_send_deferred. An underscore (0x5F) sorts before lower-case letters, so
// parse_send_with_reply_to comes before parse_send_without_from.
static_assert(in_name_order(check_table), "the runner lists the checks in byte-wise name order");
// The number is the column of the name, counted from 1: "CK(" takes columns 1 to 3, so the name
// starts at 4. An indented check would start further right and stop the build.
static_assert(names_start_at_column(check_table, 4),
              "every check is declared at the start of its line");

}  // namespace

// The span points into check_table, which has static storage, so it stays valid for the whole run
// and meets the runner's demand that the table outlive the call.
std::span<const CheckDescriptor> cli_parse_checks() {
  return check_table;
}

}  // namespace vesk::checks
