// A small grammar of a test's own, matched against lines of words: what the tests of each kind
// of argument share.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "vesk/cmdline/definition/declaration_check.hpp"
#include "vesk/cmdline/failures/failure.hpp"
#include "vesk/cmdline/reading/match.hpp"

namespace small_grammar {

namespace cmdline = vesk::cmdline;

using Words = std::vector<std::string>;
using Declare = std::function<void(cmdline::Command& root)>;

// "tool [a] [b]": a line as a trace shows it, each word in brackets so that blanks show.
inline std::string shown(const Words& args) {
  std::string out = "tool";
  for (const std::string& word : args) {
    out += " [" + word + "]";
  }
  return out;
}

// A definition made by `declare` (and checked: a test grammar breaks no rule), matched against
// `tool` and the given words. The result points into the definition and the words, which live
// with it.
class Matched {
 public:
  Matched(const Declare& declare, const Words& args, const cmdline::MatchOptions& options = {}) {
    declare(definition_.root());
    if (const auto mistake = cmdline::check_declarations(definition_.root())) {
      ADD_FAILURE() << "the test grammar breaks a rule: " << mistake->message;
    }
    words_.emplace_back("tool");
    words_.insert(words_.end(), args.begin(), args.end());
    result_.emplace(cmdline::match(definition_.root(), std::span<const std::string>(words_),
                                   definition_.arena(), options));
  }
  Matched(const Matched&) = delete;
  Matched& operator=(const Matched&) = delete;

  bool ok() const { return result_->has_value(); }
  const cmdline::Failure& failure() const { return result_->error(); }
  cmdline::Matches& top() { return *result_->value(); }
  // The deepest matched level; hands out every level on the way down.
  cmdline::Matches& leaf() {
    cmdline::Matches* level = &top();
    while (cmdline::Matches* sub = level->take_subcommand()) {
      level = sub;
    }
    return *level;
  }
  const cmdline::Command& root() const { return definition_.root(); }

  // What the match came to: "ok", or the kind of failure.
  std::string outcome() const {
    return ok() ? "ok" : std::string(cmdline::error_kind_name(failure().kind()));
  }

 private:
  cmdline::Definition definition_{"tool"};
  Words words_;
  std::optional<cmdline::Result<cmdline::Matches*>> result_;
};

// The words of a range of values, in order.
inline std::vector<std::string> texts_of(const std::optional<cmdline::ValueRange>& values) {
  std::vector<std::string> texts;
  if (values) {
    for (const cmdline::Value value : *values) {
      texts.emplace_back(value.word);
    }
  }
  return texts;
}

// The command reached from `root` by the subcommand words in `path`.
inline const cmdline::Command& command_at(const cmdline::Command& root,
                                          const std::vector<std::string_view>& path) {
  const cmdline::Command* at = &root;
  for (const std::string_view word : path) {
    at = at->find_subcommand(word);
  }
  return *at;
}

// The message of the first rule the definition that `declare` makes breaks; empty where it
// breaks none.
inline std::string declaration_mistake(const Declare& declare) {
  cmdline::Definition definition("tool");
  declare(definition.root());
  const auto mistake = cmdline::check_declarations(definition.root());
  return mistake ? mistake->message : std::string();
}

}  // namespace small_grammar
