/*
 * Builds and searches the linked lists that make up a command definition. Nodes come from the
 * shared arena and are linked by pointer, and their text is held as views, so the characters must
 * outlive the definition.
 */
#include "cmdline/definition.hpp"

namespace cmdline {
Arg& Arg::conflicts_with(std::string_view other_id) {
  // The new link goes in front, so conflicts are walked in reverse order of declaration, unlike
  // group members, which are appended.
  conflicts_ = arena_->make<WordLink>(WordLink{other_id, conflicts_});
  return *this;
}

Group& Group::member(std::string_view id) {
  auto* link = arena_->make<WordLink>(WordLink{id, nullptr});
  if (last_member_ == nullptr) {
    members_ = link;
  } else {
    last_member_->next = link;
  }
  last_member_ = link;
  return *this;
}

Command& Command::alias(std::string_view word) {
  aliases_ = arena_->make<WordLink>(WordLink{word, aliases_});
  return *this;
}

Arg& Command::arg(std::string_view id) {
  // The index is the count before this argument, so the first gets 0 and the second 1.
  auto* created = arena_->make<Arg>(*arena_, id, arg_count_++);
  (last_arg_ == nullptr ? first_arg_ : last_arg_->next_) = created;
  last_arg_ = created;
  return *created;
}

Group& Command::group(std::string_view name) {
  auto* created = arena_->make<Group>(*arena_, name);
  (last_group_ == nullptr ? first_group_ : last_group_->next_) = created;
  last_group_ = created;
  return *created;
}

Command& Command::subcommand(std::string_view word) {
  auto* created = arena_->make<Command>(*arena_, word, this);
  (last_sub_ == nullptr ? first_sub_ : last_sub_->next_sibling_) = created;
  last_sub_ = created;
  return *created;
}

const Arg* Command::find_arg(std::string_view id) const {
  for (const Arg* arg = first_arg_; arg != nullptr; arg = arg->next()) {
    if (arg->id() == id) {
      return arg;
    }
  }
  return nullptr;
}

const Command* Command::find_subcommand(std::string_view word) const {
  for (const Command* sub = first_sub_; sub != nullptr; sub = sub->next_sibling_) {
    if (sub->word_ == word) {
      return sub;
    }
    // Aliases are tried before the next sibling, so an earlier subcommand's alias wins over a
    // later one's identical word.
    for (const WordLink* alias = sub->aliases_; alias != nullptr; alias = alias->next) {
      if (alias->word == word) {
        return sub;
      }
    }
  }
  return nullptr;
}

}  // namespace cmdline
