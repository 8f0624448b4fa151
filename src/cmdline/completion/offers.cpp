#include <string>
#include <vector>

#include "definition/builtins.hpp"
#include "help/describe.hpp"
#include "reading/match_steps.hpp"
#include "text/text.hpp"
#include "vesk/cmdline/completion/completion.hpp"

namespace vesk::cmdline {
namespace {

ValueCompletion value_completion_of(const Arg& arg) {
  return arg.type->completion == Completion::FileNames ? ValueCompletion::FileNames
                                                       : ValueCompletion::FreeText;
}

// Answers one completion: the words before the one being completed are read once, and every
// word that might be offered is tried by matching the line with it.
class Completer {
 public:
  Completer(const Command& root, const WordList& words, std::size_t index)
      : root_(root),
        before_(words.first(index)),
        typed_(index < words.size() ? words[index] : std::string_view()) {
    for (std::size_t i = 0; i < before_.size(); ++i) {
      trial_.push_back(before_[i]);
    }
    trial_.emplace_back();
  }

  CompletionAnswer run();

 private:
  // Whether `word` may follow the words before: with it, the line matches, or fails only for
  // want of more words, or is answered by that word.
  bool accepts(std::string_view word) {
    trial_.back() = word;
    const WordList line{std::span<const std::string_view>(trial_)};
    Matcher matcher(line, arena_, options_);
    OpenEnd end;
    const auto refusal = matcher.read_open(root_, false, end);
    return !refusal || refusal->failure.is_answer();
  }
  void offer(std::string text, std::string_view description) {
    if (text.starts_with(typed_) && accepts(text)) {
      answer_.words.push_back({std::move(text), description});
    }
  }
  void offer_words(const Command& command);
  void offer_spellings(const Arg& arg);
  void offer_options(const Command& command);
  // A value of a type that chooses among fixed words is one of those words, each offered in
  // full (after the `--name=` typed before it); any other is completed as its type says.
  void offer_value(const Arg& arg, std::size_t offset) {
    answer_.value_name = shown_value_name(arg);
    answer_.value_offset = offset;
    if (arg.type->choices.empty()) {
      answer_.value = value_completion_of(arg);
      return;
    }
    const std::string_view before_value = typed_.substr(0, offset);
    for (const Choice& choice : arg.type->choices) {
      offer(text::concat({before_value, choice.word}), choice.help);
    }
  }
  void complete_help(const Command& owner, std::size_t from);
  void complete_inline_value(const Command& command);

  const Command& root_;
  WordList before_;
  std::string_view typed_;
  std::vector<std::string_view> trial_;
  Arena arena_;
  MatchOptions options_;
  CompletionAnswer answer_;
};

void Completer::offer_words(const Command& command) {
  for (const Command& sub : VisibleSubcommands(command)) {
    offer(std::string(sub.word()), sub.about_text());
  }
  if (command.has_subcommands()) {
    offer(std::string(builtins::help_command), builtins::help_command_about);
  }
}

void Completer::offer_spellings(const Arg& arg) {
  std::string spelling;
  const auto spelled = [&] {
    if (!spelling.empty()) {
      offer(std::move(spelling), arg.help);
      spelling.clear();
    }
  };
  each_name_token(arg, true, [&](Mark mark, std::string_view text) {
    if (mark == Mark::Typed) {
      spelling += text;
    } else {
      spelled();
    }
  });
  spelled();
}

void Completer::offer_options(const Command& command) {
  for (const Arg& arg : command.args()) {
    if (!arg.is_positional()) {
      offer_spellings(arg);
    }
  }
  for (const Arg& arg : built_in_options(command)) {
    offer_spellings(arg);
  }
  each_inherited_global(command, [this](const Command&, const Arg& arg) { offer_spellings(arg); });
}

// After `help`: the words of the command named so far.
void Completer::complete_help(const Command& owner, std::size_t from) {
  const HelpWalk walk = walk_help(owner, before_, from);
  if (walk.end != HelpWalk::End::Named) {
    return;
  }
  if (!typed_.starts_with('-')) {
    offer_words(*walk.target);
  } else if (walk.target == &owner) {
    // Help for `help` itself: once a command is named, `--help` would only repeat its help.
    for (const Arg& arg : built_in_options(owner)) {
      offer_spellings(arg);
    }
  }
}

// `--name=` typed: the value of that option, its own or a global one from above, if it may be
// given here.
void Completer::complete_inline_value(const Command& command) {
  const std::size_t equals = typed_.find('=');
  const std::string_view name = typed_.substr(2, equals - 2);
  const auto consider = [&](const Arg& arg) {
    const bool one_value = arg.kind == ArgKind::Single || arg.kind == ArgKind::Repeated;
    if (arg.long_name == name && !arg.long_name.empty() && one_value &&
        accepts(typed_.substr(0, equals))) {
      offer_value(arg, equals + 1);
    }
  };
  for (const Arg& arg : command.args()) {
    consider(arg);
  }
  each_inherited_global(command, [&](const Command&, const Arg& arg) { consider(arg); });
}

CompletionAnswer Completer::run() {
  OpenEnd end;
  Matcher matcher(before_, arena_, options_);
  if (before_.size() == 0 || matcher.read_open(root_, true, end)) {
    return {};
  }
  if (end.awaiting_value != nullptr) {
    offer_value(*end.awaiting_value, 0);
    return std::move(answer_);
  }
  if (end.help_words) {
    complete_help(end.level->command(), *end.help_words);
    return std::move(answer_);
  }
  const Command& command = end.level->command();
  const bool option_typed = !end.options_ended && typed_.starts_with('-');
  if (end.in_list) {
    // A trailing list takes every word left, those that look like options too.
    offer_value(*end.positional, 0);
    return std::move(answer_);
  }
  if (option_typed) {
    if (typed_.starts_with("--") && typed_.find('=') != std::string_view::npos) {
      complete_inline_value(command);
    } else {
      offer_options(command);
    }
    return std::move(answer_);
  }
  if (command.has_subcommands()) {
    offer_words(command);
  } else if (end.positional != nullptr) {
    offer_value(*end.positional, 0);
  }
  return std::move(answer_);
}

}  // namespace

CompletionAnswer complete(const Command& root, const WordList& words, std::size_t index) {
  return Completer(root, words, index).run();
}

}  // namespace vesk::cmdline
