/*
 * Defines what a parsed vesk line turns into: a small struct for each subcommand, one variant for
 * the top level, a second for the words under `live`, and an outer record around them. A
 * declaration() pairs argument names with member pointers, which link the grammar to the fields; a
 * receiver then asks a set through get_if which record it holds. The structs check nothing
 * themselves: defaults and conflicts stand in the declarations, so a record built in code can hold
 * values that no command line would give.
 */
#pragma once

#include "vesk/export.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "vesk/records/declaration.hpp"
#include "vesk/version.hpp"

// The record layer's names that programs written before its move found through this header, in
// vesk::cli, until the next minor version.
#include "vesk/cli/declaration.hpp"

// The typed records a vesk command line becomes. Each record declares, right beside its
// fields, the subcommand that fills it: word, about text, visibility, alias and one argument per
// field. The declaration order of the alternatives is the order of the subcommands.
//
// Each `declaration()` is a template (of nothing), so that it is compiled where a grammar is
// declared, in the library, and not in every program that includes the records to receive one.
namespace vesk::cli {

using OptionalText = std::optional<std::string>;
using OptionalNumber = std::optional<std::uint64_t>;
using TextList = records::TextList;

namespace detail {
// True for each record of a variant and for the variant itself: what a set is made from.
template <class Type, class Variant>
inline constexpr bool makes_set = false;
// Chosen when the second argument is a variant; the fold compares Type with its alternatives one
// by one. With LiveCommands::Variant, Start gives true and so does the variant itself, while
// LiveCommands and std::optional<LiveCommands> give false. The comparison is exact, so const and
// references must be stripped first, as RecordOf does.
template <class Type, class... Records>
inline constexpr bool makes_set<Type, std::variant<Records...>> =
    std::is_same_v<Type, std::variant<Records...>> || (std::is_same_v<Type, Records> || ...);
}  // namespace detail

// A record of the set `Set`, or a variant of them: what a set is made from. Told by the type
// alone, so that asking whether anything else (such as an optional set) makes a set does not
// weigh it against every record.
template <class Alternative, class Set>
concept RecordOf = (detail::makes_set<std::remove_cvref_t<Alternative>, typename Set::Variant>);

// Stands before Commands because Commands::Live holds one by value and so needs the complete type.
struct LiveCommands {
  // `live start a1 --period 30` gives id "a1" and period 30. Without the option, period is
  // nullopt, which a receiver can tell from a given 0.
  struct Start {
    std::string id;
    OptionalNumber period;
    bool operator==(const Start&) const = default;
    template <class = void>
    static constexpr auto declaration() {
      using namespace records::declare;
      // The three bare values are word, name and about, in the order that Commands::Send spells
      // out with designators. The name in angle brackets and the member pointer are paired by
      // hand: renaming a field breaks the pointer at compile time, but the quoted name has to be
      // changed separately.
      return command({"start", "Start", "Start a live agent"}, positional<"id">(&Start::id),
                     option<"period">(&Start::period));
    }
  };

  // The declaration sets no tie between id and --all, so a receiver has to decide what both
  // together mean, and what neither means.
  struct Stop {
    OptionalText id;
    bool all = false;
    bool operator==(const Stop&) const = default;
    template <class = void>
    static constexpr auto declaration() {
      using namespace records::declare;
      return command({"stop", "Stop", "Stop a live agent or all live agents"},
                     positional<"id">(&Stop::id), option<"all">(&Stop::all));
    }
  };

  struct List {
    bool all = false;
    // The exclusion with `all` is stated in the grammar and not in the type: a List built in code
    // can hold both as true. `here` is outside that rule and goes with either.
    bool offline = false;
    bool here = false;
    bool operator==(const List&) const = default;
    template <class = void>
    static constexpr auto declaration() {
      using namespace records::declare;
      // conflicts_with refers to the other argument by its quoted name, "all", so it has to follow
      // if that argument is renamed.
      return command(
          {"list", "List",
           "List live agents. Default: shows only online agents. Use --all to include offline, "
           "--offline for offline-only, --here to filter by current repo"},
          option<"all">(&List::all, {.help = "Include offline live agents alongside online ones"}),
          option<"offline">(
              &List::offline,
              {.help = "Show only offline live agents (mutually exclusive with --all)",
               .conflicts_with = "all"}),
          option<"here">(
              &List::here,
              {.help = "Filter live agents by current-cwd repo-name overlap (project_history)"}));
    }
  };

  // By the about text the message body comes from standard input, so the record holds only whom it
  // concerns, and its text form does not show the message.
  struct Commune {
    OptionalText self_id;
    bool operator==(const Commune&) const = default;
    template <class = void>
    static constexpr auto declaration() {
      using namespace records::declare;
      return command(
          {"commune", "Commune", "Send a communal update (reads message body from stdin)"},
          positional<"self_id">(&Commune::self_id));
    }
  };

  struct PulseWait {
    // The 0 gives a record built in code a definite value. It is no default of the grammar: the
    // declaration below has no default_value, unlike the one for Poll::timeout.
    std::uint64_t seconds = 0;
    bool operator==(const PulseWait&) const = default;
    template <class = void>
    static constexpr auto declaration() {
      using namespace records::declare;
      return command({"pulse-wait", "PulseWait", "Wait for a pulse"},
                     positional<"seconds">(&PulseWait::seconds));
    }
  };

  // A record without fields: which alternative the variant holds is all it says, and two of them
  // compare equal.
  struct ListPsyches {
    bool operator==(const ListPsyches&) const = default;
    template <class = void>
    static constexpr auto declaration() {
      using namespace records::declare;
      return command({"list-psyches", "ListPsyches", "List psyche processes"});
    }
  };

  struct ContextSave {
    std::string self_id;
    // The list takes the words left after self_id: `live context-save a1 two words` gives self_id
    // "a1" and summary ["two", "words"]. The words stay separate, so joining them is up to the
    // receiver.
    TextList summary;
    bool operator==(const ContextSave&) const = default;
    template <class = void>
    static constexpr auto declaration() {
      using namespace records::declare;
      // The list has to be the last positional, since a positional declared after it would have no
      // fixed place on the line.
      return command({"context-save", "ContextSave", "Save context for a live agent"},
                     positional<"self_id">(&ContextSave::self_id),
                     positional<"summary">(&ContextSave::summary));
    }
  };

  struct PsycheDownload {
    // Left empty when the word is not given; the record puts no other id in its place, so a
    // receiver has to handle nullopt.
    OptionalText self_id;
    bool operator==(const PsycheDownload&) const = default;
    template <class = void>
    static constexpr auto declaration() {
      using namespace records::declare;
      return command({"psyche-download", "PsycheDownload", "Download psyche state"},
                     positional<"self_id">(&PsycheDownload::self_id));
    }
  };

  // Same shape as PsycheDownload but a type of its own, so that the variant and overloads on the
  // record type can tell the two commands apart.
  struct ClearPsyche {
    OptionalText self_id;
    bool operator==(const ClearPsyche&) const = default;
    template <class = void>
    static constexpr auto declaration() {
      using namespace records::declare;
      return command({"clear-psyche", "ClearPsyche", "Clear psyche state"},
                     positional<"self_id">(&ClearPsyche::self_id));
    }
  };

  struct SuppressDrift {
    std::string self_id;
    std::string project;
    bool operator==(const SuppressDrift&) const = default;
    template <class = void>
    static constexpr auto declaration() {
      using namespace records::declare;
      // Both positionals are plain text, so swapping them here would still compile and would
      // silently exchange the two values. `live suppress-drift a1 proj` has to give self_id "a1"
      // and project "proj".
      return command(
          {"suppress-drift", "SuppressDrift",
           "Write a per-(self_id, project) drift suppression marker so future psyche-download "
           "invocations skip the same-project drift directive (D-09 \"Don't ask again\" option)"},
          positional<"self_id">(&SuppressDrift::self_id),
          positional<"project">(&SuppressDrift::project));
    }
  };

  // Has the fields of Start, yet get_if<Start>() gives null for it; code meant to treat both alike
  // has to ask for both.
  struct Revive {
    std::string id;
    OptionalNumber period;
    bool operator==(const Revive&) const = default;
    template <class = void>
    static constexpr auto declaration() {
      using namespace records::declare;
      return command({"revive", "Revive", "Revive a live agent"}, positional<"id">(&Revive::id),
                     option<"period">(&Revive::period));
    }
  };

  struct BootSpine {
    std::string id;
    bool operator==(const BootSpine&) const = default;
    template <class = void>
    static constexpr auto declaration() {
      using namespace records::declare;
      return command({"boot-spine", "BootSpine", "Start the Spine supervisor"},
                     positional<"id">(&BootSpine::id));
    }
  };

  struct Signoff {
    std::string id;
    // Text and not a flag: it is the second positional word, and whatever was typed is kept as it
    // is. A receiver has to interpret the word and must not take mere presence for yes.
    OptionalText has_psyche;
    OptionalText message;
    bool operator==(const Signoff&) const = default;
    template <class = void>
    static constexpr auto declaration() {
      using namespace records::declare;
      // `live signoff a1 yes -m bye` gives id "a1", has_psyche "yes" and message "bye". The
      // message is an option, so it can be given without has_psyche; as a third positional it
      // could not.
      return command(
          {"signoff", "Signoff", "Graceful signoff with INIT_SIGNOFF"},
          positional<"id">(&Signoff::id), positional<"has_psyche">(&Signoff::has_psyche),
          option<"message">(
              &Signoff::message,
              {.help = "Optional final commune message bundled with signoff", .short_name = 'm'}));
    }
  };

  struct AmendSignoff {
    std::string self_id;
    // A list of words here, while Signoff::message is one optional text: `live amend-signoff a1
    // one two` needs no quotes and gives two entries.
    TextList message;
    bool operator==(const AmendSignoff&) const = default;
    template <class = void>
    static constexpr auto declaration() {
      using namespace records::declare;
      return command({"amend-signoff", "AmendSignoff",
                      "Amend Psyche context after signoff with additional notes"},
                     positional<"self_id">(&AmendSignoff::self_id),
                     positional<"message">(&AmendSignoff::message));
    }
  };

  // The source comes first and the new id second, as in a copy command. Both are strings, so
  // exchanging them in the declaration would compile and would turn the direction of the fork
  // round.
  struct Fork {
    std::string src;
    std::string new_id;
    OptionalNumber period;
    bool operator==(const Fork&) const = default;
    template <class = void>
    static constexpr auto declaration() {
      using namespace records::declare;
      // By the about text the ids are validated, but nothing in this declaration does so: a parsed
      // Fork can hold an id that the command itself still has to refuse.
      return command(
          {"fork", "Fork",
           "Fork an existing live agent's psyche state to a new ID and start it. Copies {src}.md "
           "and {src}-memformat.xml from psyche_dir, then runs `live start <new_id>`. Both ids "
           "are validated against id_validate regex"},
          positional<"src">(&Fork::src, {.help = "Source agent ID \u2014 must have an existing "
                                                 "context file in psyches/tracked/"}),
          positional<"new_id">(
              &Fork::new_id,
              {.help = "New agent ID \u2014 must not already have an veskery perch"}),
          option<"period">(&Fork::period));
    }
  };

  struct PickSpec {
    // Whether this holds a value picks between the two modes that the about text describes, so a
    // receiver should test for presence and not for empty text.
    OptionalText resolve;
    bool operator==(const PickSpec&) const = default;
    template <class = void>
    static constexpr auto declaration() {
      using namespace records::declare;
      return command(
          {"pick-spec", "PickSpec",
           "Build an AskUserQuestion-ready JSON spec for /tarq:live no-arg picker. Without "
           "--resolve, emits an `auto`/`pick`/`prompt-new` spec based on project-local repo "
           "history. With --resolve <name>, emits a `resolve` spec describing cross-repo "
           "collision state for that name"},
          option<"resolve">(
              &PickSpec::resolve,
              {.help = "Resolve a user-typed agent name against project + veskery state. When "
                       "set, output kind is \"resolve\" instead of auto/pick/prompt-new"}));
    }
  };

  using Variant = std::variant<Start, Stop, List, Commune, PulseWait, ListPsyches, ContextSave,
                               PsycheDownload, ClearPsyche, SuppressDrift, Revive, BootSpine,
                               Signoff, AmendSignoff, Fork, PickSpec>;
  // Holds the one subcommand given. The list of alternatives is kept by hand: a record declared
  // above but left out of it could not be stored here, and RecordOf would refuse it in the
  // constructor.
  Variant value;

  // Every special member is compiled once, in the library: a program that only receives and
  // visits a record does not instantiate them for every alternative.
  VESK_API LiveCommands();
  // From one of the records, or a variant of them, as `LiveCommands{LiveCommands::...{...}}`.
  template <RecordOf<LiveCommands> Alternative>
  LiveCommands(Alternative&& alternative)  // NOLINT(google-explicit-constructor): as an aggregate
      : value(std::forward<Alternative>(alternative)) {}
  // For a non-const LiveCommands the forwarding constructor above would be the closer match. Its
  // constraint rules it out, as LiveCommands is neither one of its own records nor the variant,
  // and so copies come here.
  VESK_API LiveCommands(const LiveCommands& other);
  // noexcept lets std::vector move its elements when it grows; without that promise it would copy
  // them.
  VESK_API LiveCommands(LiveCommands&& other) noexcept;
  VESK_API LiveCommands& operator=(const LiveCommands& other);
  VESK_API LiveCommands& operator=(LiveCommands&& other) noexcept;
  // A class that declares its destructor or its copies gets no implicit moves. If the two move
  // members were dropped, moving a set would quietly become copying it.
  VESK_API ~LiveCommands();

  // Gives null when another record is held. The pointer leads into this object, so it must not be
  // used after the set is assigned to or destroyed. Record has to be one of the alternatives or
  // the call does not compile: Commands::Stop is refused here although LiveCommands has a Stop as
  // well.
  template <class Record>
  const Record* get_if() const {
    return std::get_if<Record>(&value);
  }
  VESK_API bool operator==(const LiveCommands& other) const;
};

// List, Stop and Signoff also exist in LiveCommands, as unrelated types with their own fields and
// texts; qualify the names where both sets are in use.
struct Commands {
  struct Setup {
    std::string id;
    // `setup a1` parses to mode "listen", but a Setup built in code starts with an empty mode,
    // because the default stands in the declaration and not in the member.
    std::string mode;
    bool operator==(const Setup&) const = default;
    template <class = void>
    static constexpr auto declaration() {
      using namespace records::declare;
      // The positional with a default comes after the one without, so a single word can only be
      // the id.
      return command({"setup", "Setup", "Register a perch (listener inbox)"},
                     positional<"id">(&Setup::id),
                     positional<"mode">(&Setup::mode, {.default_value = "listen"}));
    }
  };

  struct Poll {
    std::string id;
    // As in Setup, "listen" comes from the grammar; code that builds a Poll itself has to set the
    // mode.
    std::string mode;
    bool setup = false;
    bool live = false;
    bool psyche = false;
    // Milliseconds, by the help text. The grammar's default is 500 while the member starts at 0,
    // so `poll a1` and Poll{.id = "a1"} do not compare equal: they differ in timeout, and in mode
    // too.
    std::uint64_t timeout = 0;
    OptionalText session_id;
    // Seconds, unlike timeout: `--timeout 500 --pulse-interval 30` stands for half a second and
    // half a minute. Empty means that no interval was asked for.
    OptionalNumber pulse_interval;
    bool once = false;
    bool operator==(const Poll&) const = default;
    template <class = void>
    static constexpr auto declaration() {
      using namespace records::declare;
      // Default values are written as text, in the form a user would type, even for a number:
      // "500" here fills a 64-bit field.
      return command(
          {"poll", "Poll", "Poll for incoming messages"}, positional<"id">(&Poll::id),
          positional<"mode">(&Poll::mode, {.default_value = "listen"}),
          option<"setup">(&Poll::setup), option<"live">(&Poll::live),
          option<"psyche">(&Poll::psyche),
          option<"timeout">(&Poll::timeout,
                            {.help = "TCP accept timeout in milliseconds (default: 500)",
                             .default_value = "500"}),
          option<"session_id">(
              &Poll::session_id,
              {.help = "Use this session ID instead of generating one (accepts Claude Code UUID)"}),
          option<"pulse_interval">(
              &Poll::pulse_interval,
              {.help = "Pulse interval in seconds. Emit PULSE_TRIGGER and exit "
                       "after this many seconds with no message"}),
          option<"once">(&Poll::once,
                         {.help = "Exit after delivering one event (legacy one-shot mode for Bash "
                                  "fallback callers). Default behavior is stream mode "
                                  "(long-running, one <EVENT> line per delivery)"}));
    }
  };

  // The alias `deliver` fills this same record, which does not keep which of the two words was
  // typed.
  struct Send {
    std::string target;
    // A positional, while reply_to is an option: `send t a1 --reply-to b` gives target "t", from
    // "a1" and reply_to "b". The underscore of a declared name becomes a dash on the command line.
    OptionalText from;
    OptionalText reply_to;
    bool deferred = false;
    bool operator==(const Send&) const = default;
    template <class = void>
    static constexpr auto declaration() {
      using namespace records::declare;
      // Designated initializers allow alias to be set without naming the members that are left at
      // their defaults.
      return command(
          {.word = "send",
           .name = "Send",
           .about = "Send a message to a target perch (fire-and-forget)",
           .alias = "deliver"},
          positional<"target">(&Send::target), positional<"from">(&Send::from),
          option<"reply_to">(&Send::reply_to,
                             {.help = "Reply to a sender (formerly standalone reply command)"}),
          option<"deferred">(&Send::deferred, {.help = "Deferred delivery: spool only, no TCP "
                                                       "wake. Hooks deliver on natural cadence"}));
    }
  };

  struct Ring {
    std::string target;
    OptionalText from;
    bool operator==(const Ring&) const = default;
    template <class = void>
    static constexpr auto declaration() {
      using namespace records::declare;
      // The about text names the alias by hand, so a change to .alias has to be made in both
      // places.
      return command({.word = "ring",
                      .name = "Ring",
                      .about = "Send a message and wait for reply (alias: ask)",
                      .alias = "ask"},
                     positional<"target">(&Ring::target), positional<"from">(&Ring::from));
    }
  };

  // The same three flags as LiveCommands::List, but for perches; a change to the meaning of one
  // list does not carry over to the other.
  struct List {
    bool all = false;
    bool offline = false;
    bool here = false;
    bool operator==(const List&) const = default;
    template <class = void>
    static constexpr auto declaration() {
      using namespace records::declare;
      return command(
          {"list", "List",
           "List active perches. Default: shows only online perches. Use --all to include "
           "offline, --offline for offline-only, --here to filter by current repo (matched via "
           "info.json.project_history overlap)"},
          option<"all">(&List::all, {.help = "Include offline perches alongside online ones"}),
          option<"offline">(&List::offline,
                            {.help = "Show only offline perches (mutually exclusive with --all)",
                             .conflicts_with = "all"}),
          option<"here">(
              &List::here,
              {.help = "Filter perches by current-cwd repo-name overlap (project_history)"}));
    }
  };

  struct Whoami {
    bool operator==(const Whoami&) const = default;
    template <class = void>
    static constexpr auto declaration() {
      using namespace records::declare;
      return command({"whoami", "Whoami", "Identify which active perch belongs to this session"});
    }
  };

  // As with `live stop`, id and --all are independent in the grammar, and the receiver settles the
  // combinations.
  struct Stop {
    OptionalText id;
    bool all = false;
    bool operator==(const Stop&) const = default;
    template <class = void>
    static constexpr auto declaration() {
      using namespace records::declare;
      return command({"stop", "Stop", "Stop a perch or all perches"}, positional<"id">(&Stop::id),
                     option<"all">(&Stop::all));
    }
  };

  struct CleanupSession {
    // A positional here but an option in Poll: `cleanup-session s1` against `poll a1 --session-id
    // s1`.
    OptionalText session_id;
    bool operator==(const CleanupSession&) const = default;
    template <class = void>
    static constexpr auto declaration() {
      using namespace records::declare;
      return command({"cleanup-session", "CleanupSession", "Clean up a session"},
                     positional<"session_id">(&CleanupSession::session_id));
    }
  };

  struct QorSetup {
    bool operator==(const QorSetup&) const = default;
    template <class = void>
    static constexpr auto declaration() {
      using namespace records::declare;
      return command({"qor-setup", "QorSetup", "Set up QOR workflow"});
    }
  };

  struct Reboot {
    // nullopt when no agent is named, which is not the same as an id that is the empty text.
    OptionalText id;
    bool operator==(const Reboot&) const = default;
    template <class = void>
    static constexpr auto declaration() {
      using namespace records::declare;
      return command({"reboot", "Reboot", "Reboot an agent"}, positional<"id">(&Reboot::id));
    }
  };

  // Differs from LiveCommands::Signoff in having no message, so converting this record to the
  // newer one leaves that field empty.
  struct Signoff {
    std::string id;
    OptionalText has_psyche;
    bool operator==(const Signoff&) const = default;
    template <class = void>
    static constexpr auto declaration() {
      using namespace records::declare;
      // Hidden commands remain alternatives of the variant: they still parse, and a visitor still
      // has to handle them.
      return command({.word = "signoff",
                      .name = "Signoff",
                      .about = "Deprecated: use `live signoff` instead",
                      .hidden = true},
                     positional<"id">(&Signoff::id),
                     positional<"has_psyche">(&Signoff::has_psyche));
    }
  };

  // Field for field the same as Signoff, but a separate alternative, so a handler can still see
  // which of the two words was used.
  struct Stash {
    std::string id;
    OptionalText has_psyche;
    bool operator==(const Stash&) const = default;
    template <class = void>
    static constexpr auto declaration() {
      using namespace records::declare;
      return command({.word = "stash",
                      .name = "Stash",
                      .about = "Deprecated: use signoff instead",
                      .hidden = true},
                     positional<"id">(&Stash::id), positional<"has_psyche">(&Stash::has_psyche));
    }
  };

  // Shaped like Send with its first two fields: `reply b a1` gives sender "b" and my_id "a1". The
  // sender is the one being answered, not the one who runs the command.
  struct Reply {
    std::string sender;
    OptionalText my_id;
    bool operator==(const Reply&) const = default;
    template <class = void>
    static constexpr auto declaration() {
      using namespace records::declare;
      return command({.word = "reply",
                      .name = "Reply",
                      .about = "Deprecated: use `send --reply-to` instead",
                      .hidden = true},
                     positional<"sender">(&Reply::sender), positional<"my_id">(&Reply::my_id));
    }
  };

  struct SessionResume {
    bool operator==(const SessionResume&) const = default;
    template <class = void>
    static constexpr auto declaration() {
      using namespace records::declare;
      return command({"session-resume", "SessionResume", "Resume a session"});
    }
  };

  struct PluginSessionStart {
    bool operator==(const PluginSessionStart&) const = default;
    template <class = void>
    static constexpr auto declaration() {
      using namespace records::declare;
      return command({"plugin-session-start", "PluginSessionStart",
                      "Plugin SessionStart hook handler (env var injection + session-resume)"});
    }
  };

  // The second level of the grammar. `live stop --all` gives a Commands that holds a Live, whose
  // command holds a LiveCommands::Stop; reaching it takes get_if<Commands::Live>() and then
  // command.get_if<LiveCommands::Stop>().
  struct Live {
    // Not optional, unlike Cli::command, so the type has no state for `live` without a subcommand.
    // A LiveCommands does not convert to Commands by itself; it has to be wrapped in a Live.
    LiveCommands command;
    bool operator==(const Live&) const = default;
    template <class = void>
    static constexpr auto declaration() {
      using namespace records::declare;
      // The full qualification is needed: inside Live the plain name `command` finds the data
      // member, which hides the function that the using directive brings in.
      return records::declare::command({"live", "Live", "Live agent subcommands"},
                                       subcommands<"command">(&Live::command));
    }
  };

  struct NewAlarm {
    std::string self_id;
    std::string time_spec;
    // A path and not a string, so that a file name whose bytes are not valid text can come through
    // the parse and back unchanged.
    std::optional<std::filesystem::path> message_file;
    // Empty when no words follow time_spec. By the help text these words win over message_file and
    // standard input, so a receiver has to look here first.
    TextList message;
    bool operator==(const NewAlarm&) const = default;
    template <class = void>
    static constexpr auto declaration() {
      using namespace records::declare;
      // message_file is an option and takes no place among the positionals: `new-alarm a1 10m wake
      // up` gives self_id "a1", time_spec "10m" and message ["wake", "up"]. This declaration
      // attaches no check to time_spec, which stays text.
      return command(
          {"new-alarm", "NewAlarm",
           "Schedule a one-shot timed reminder (formerly the live-scoped timed-pulse subcommand; "
           "relocated under $VESK because the Self listener owns firing. See Phase 18.7)"},
          positional<"self_id">(&NewAlarm::self_id), positional<"time_spec">(&NewAlarm::time_spec),
          option<"message_file">(
              &NewAlarm::message_file,
              {.help = "Optional path to a file whose contents are used as the alarm body. Takes "
                       "precedence over stdin when set. Positional message args still win over "
                       "both (MSYS-safe transports, D-14)"}),
          positional<"message">(&NewAlarm::message));
    }
  };

  struct VersionRemind {
    // Kept as text: "1.10.9" is neither split into numbers nor checked against a version format by
    // this declaration.
    std::string old;
    bool operator==(const VersionRemind&) const = default;
    template <class = void>
    static constexpr auto declaration() {
      using namespace records::declare;
      return command(
          {.word = "version-remind",
           .name = "VersionRemind",
           .about = "DEPRECATED (hotfix-260517-6om): 'Remind me later' AUQ option removed in "
                    "v1.10.12 due to infinite-loop risk (sentinel rollback \u2192 next Stop fires "
                    "immediately \u2192 loop). Subcommand retained for any in-flight invocations "
                    "from older block payloads; do NOT advertise. Future cleanup: full removal "
                    "in a later milestone",
           .hidden = true},
          positional<"old">(
              &VersionRemind::old,
              {.help = "The previous version to roll the sentinel back to (e.g. `1.10.9`). MUST "
                       "match the `old` value from the <tarq-version-changelog> block Claude "
                       "received \u2014 the subcommand has no way to infer it otherwise"}));
    }
  };

  // Has no fields because, by its about text, the handler's input is JSON on standard input. The
  // other hook records below follow the same pattern, and a separate type for each lets a visitor
  // pick the handler.
  struct HookSubagentStart {
    bool operator==(const HookSubagentStart&) const = default;
    template <class = void>
    static constexpr auto declaration() {
      using namespace records::declare;
      return command({.word = "hook-subagent-start",
                      .name = "HookSubagentStart",
                      .about = "Hidden: SubagentStart hook handler (reads stdin JSON)",
                      .hidden = true});
    }
  };

  struct HookSubagentStop {
    bool operator==(const HookSubagentStop&) const = default;
    template <class = void>
    static constexpr auto declaration() {
      using namespace records::declare;
      return command({.word = "hook-subagent-stop",
                      .name = "HookSubagentStop",
                      .about = "Hidden: SubagentStop hook handler (reads stdin JSON)",
                      .hidden = true});
    }
  };

  // Without a word self_id is nullopt, and the record does not say whether that means all perches
  // or the caller's own.
  struct ListWorking {
    OptionalText self_id;
    bool operator==(const ListWorking&) const = default;
    template <class = void>
    static constexpr auto declaration() {
      using namespace records::declare;
      return command({"list-working", "ListWorking", "List active working perches"},
                     positional<"self_id">(&ListWorking::self_id));
    }
  };

  struct PsycheWrapper {
    std::string self_id;
    std::uint64_t period = 0;
    // 32 bits wide, unlike period: the largest value it can hold is 4294967295.
    std::uint32_t gen = 0;
    std::string session_name;
    bool operator==(const PsycheWrapper&) const = default;
    template <class = void>
    static constexpr auto declaration() {
      using namespace records::declare;
      // The order here is the contract with whatever starts the process: `_psyche-wrapper a1 30 2
      // s1` gives self_id "a1", period 30, gen 2 and session_name "s1". Swapping the two numbers
      // would still parse, so a starter does better to build the record and use to_command_line
      // than to list the words itself.
      return command({.word = "_psyche-wrapper",
                      .name = "PsycheWrapper",
                      .about = "Hidden: Psyche wrapper loop (spawned by live start)",
                      .hidden = true},
                     positional<"self_id">(&PsycheWrapper::self_id),
                     positional<"period">(&PsycheWrapper::period),
                     positional<"gen">(&PsycheWrapper::gen),
                     positional<"session_name">(&PsycheWrapper::session_name));
    }
  };

  // Carries the same two ids as TouchWrapper, in the same order; the command word alone tells the
  // two loops apart.
  struct SpineWrapper {
    std::string spine_id;
    std::string touch_id;
    bool operator==(const SpineWrapper&) const = default;
    template <class = void>
    static constexpr auto declaration() {
      using namespace records::declare;
      return command({.word = "_spine-wrapper",
                      .name = "SpineWrapper",
                      .about = "Hidden: Spine wrapper loop (spawned by boot-spine)",
                      .hidden = true},
                     positional<"spine_id">(&SpineWrapper::spine_id),
                     positional<"touch_id">(&SpineWrapper::touch_id));
    }
  };

  struct TouchWrapper {
    std::string spine_id;
    std::string touch_id;
    bool operator==(const TouchWrapper&) const = default;
    template <class = void>
    static constexpr auto declaration() {
      using namespace records::declare;
      // spine_id goes before touch_id, as in SpineWrapper; reversing them in one place would
      // compile and exchange the ids without an error.
      return command({.word = "_touch-wrapper",
                      .name = "TouchWrapper",
                      .about = "Hidden: Touch health-check loop (spawned by Spine wrapper)",
                      .hidden = true},
                     positional<"spine_id">(&TouchWrapper::spine_id),
                     positional<"touch_id">(&TouchWrapper::touch_id));
    }
  };

  struct HookCheck {
    bool operator==(const HookCheck&) const = default;
    template <class = void>
    static constexpr auto declaration() {
      using namespace records::declare;
      return command({.word = "hook-check",
                      .name = "HookCheck",
                      .about = "Hidden: PreToolUse hook handler (reads stdin JSON)",
                      .hidden = true});
    }
  };

  struct HookIdle {
    bool operator==(const HookIdle&) const = default;
    template <class = void>
    static constexpr auto declaration() {
      using namespace records::declare;
      return command({.word = "hook-idle",
                      .name = "HookIdle",
                      .about = "Hidden: Notification|idle_prompt hook handler (reads stdin JSON)",
                      .hidden = true});
    }
  };

  struct HookPrompt {
    bool operator==(const HookPrompt&) const = default;
    template <class = void>
    static constexpr auto declaration() {
      using namespace records::declare;
      return command({.word = "hook-prompt",
                      .name = "HookPrompt",
                      .about = "Hidden: UserPromptSubmit hook handler (reads stdin JSON)",
                      .hidden = true});
    }
  };

  struct Doctor {
    // Changes are asked for explicitly: plain `doctor` leaves this false, and `doctor --fix` sets
    // it.
    bool fix = false;
    bool operator==(const Doctor&) const = default;
    template <class = void>
    static constexpr auto declaration() {
      using namespace records::declare;
      return command({"doctor", "Doctor", "Run diagnostic checks on vesk/tarq health"},
                     option<"fix">(&Doctor::fix, {.help = "Auto-fix issues (clean stale perches, "
                                                          "registry entries)"}));
    }
  };

  // The two flags are independent, so the four combinations can all arrive; a command line without
  // either gives false for both.
  struct EchoCommune {
    bool force = false;
    bool forward_to_self = false;
    std::string session_uuid;
    std::string self_id;
    std::string psyche_id;
    bool operator==(const EchoCommune&) const = default;
    template <class = void>
    static constexpr auto declaration() {
      using namespace records::declare;
      // Three text positionals in a row, told apart by place alone: `_echo-commune --force u1 s1
      // p1` gives session_uuid "u1", self_id "s1" and psyche_id "p1", with force true and
      // forward_to_self false.
      return command(
          {.word = "_echo-commune",
           .name = "EchoCommune",
           .about = "Hidden: Echo commune handler (spawned by wrapper sentinel or Phase 29 "
                    "trigger paths)",
           .hidden = true},
          option<"force">(
              &EchoCommune::force,
              {.help = "Phase 29 D12: bypass cadence + sentinel gates (wrapper-side check). "
                       "PRESERVES the `VESK_ECHO_COMMUNE` recursion guard and the "
                       "`--no-session-persistence` invariant unconditionally. Defaults to false "
                       "so the existing Stop-hook and cadence callers stay backward compatible"}),
          option<"forward_to_self">(
              &EchoCommune::forward_to_self,
              {.help = "Phase 29 D8: when true, the subprocess dual-dispatches the `<EVENT "
                       "type=\"echo_commune\" ...>` envelope to Self's inbox in addition to the "
                       "existing Psyche-bundle delivery. Defaults to false so cadence + Stop-hook "
                       "fires stay Psyche-only"}),
          positional<"session_uuid">(&EchoCommune::session_uuid),
          positional<"self_id">(&EchoCommune::self_id),
          positional<"psyche_id">(&EchoCommune::psyche_id));
    }
  };

  using Variant = std::variant<Setup, Poll, Send, Ring, List, Whoami, Stop, CleanupSession,
                               QorSetup, Reboot, Signoff, Stash, Reply, SessionResume,
                               PluginSessionStart, Live, NewAlarm, VersionRemind, HookSubagentStart,
                               HookSubagentStop, ListWorking, PsycheWrapper, SpineWrapper,
                               TouchWrapper, HookCheck, HookIdle, HookPrompt, Doctor, EchoCommune>;
  // A new top-level command takes a record with its declaration() and an entry in the list above;
  // the entry's place there also settles where the subcommand stands among the others.
  Variant value;

  // Every special member is compiled once, in the library: a program that only receives and
  // visits a record does not instantiate them for every alternative.
  VESK_API Commands();
  // From one of the records, or a variant of them, as `Commands{Commands::...{...}}`.
  template <RecordOf<Commands> Alternative>
  Commands(Alternative&& alternative)  // NOLINT(google-explicit-constructor): as an aggregate
      : value(std::forward<Alternative>(alternative)) {}
  // As in LiveCommands, the constraint on the forwarding constructor is what sends a non-const
  // Commands here and not into the variant's constructor.
  VESK_API Commands(const Commands& other);
  VESK_API Commands(Commands&& other) noexcept;
  VESK_API Commands& operator=(const Commands& other);
  VESK_API Commands& operator=(Commands&& other) noexcept;
  VESK_API ~Commands();

  // Looks at the top level only: a record under `live` is not found from here, and asking for a
  // LiveCommands type does not compile. The pointer is null for another record and lasts no longer
  // than the value held.
  template <class Record>
  const Record* get_if() const {
    return std::get_if<Record>(&value);
  }
  // The comparison of Cli comes through here, and so does the fuzzer's test that a record survives
  // the way to words and back.
  VESK_API bool operator==(const Commands& other) const;
};

// Used by the declaration of Cli and by the fuzzer's completion check. The fuzzer's split_words
// spells the same word out as a literal, so a change here has to be made there too.
inline constexpr std::string_view program_word = "vesk";
inline constexpr std::string_view program_about = "Vesk messaging for Claude Code";
// Taken from vesk/version.hpp, so the number is not written a second time here.
inline constexpr std::string_view program_version = version_text;

// The top level `vesk`, whose subcommands are the records of Commands.
struct Cli {
  // Empty in a Cli made by default. A successful parse has to fill it, a rule the parse fuzzer
  // checks, but code that receives a Cli from elsewhere should test before dereferencing.
  std::optional<Commands> command;
  bool operator==(const Cli&) const = default;
  template <class = void>
  static constexpr auto declaration() {
    using namespace records::declare;
    // Uses program() where the records use command(), as this level carries a version. No member
    // here is called `program`, so the name needs no qualification, unlike the one in Live.
    return program(
        {.word = program_word, .name = "Cli", .about = program_about, .version = program_version},
        subcommands<"command">(&Cli::command));
  }
};

// The text form of what a parse gives, on one line: `Cli { command: Some(Send { target: "t",
// from: None, reply_to: None, deferred: false }) }`, and the same for one level of it, without
// `Cli` and `Some`. A record alone converts to its set; records::to_text_form
// (vesk/records/record_set.hpp) writes the text form of any record of any grammar without the
// copy.
VESK_API std::string to_text_form(const Cli& cli);
VESK_API std::string to_text_form(const Commands& commands);
// A lone record picks its overload without ambiguity, since no type is an alternative of both
// sets: Commands::Stop converts to Commands and LiveCommands::Stop to LiveCommands.
VESK_API std::string to_text_form(const LiveCommands& commands);

}  // namespace vesk::cli
