#pragma once

#include "vesk/export.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <new>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

#include "vesk/cmdline/definition/value_type.hpp"

namespace vesk::cmdline {

// How many words an argument takes and how often it may be given. Only the last two may be given
// more than once; every other argument given twice is a repeated argument.
enum class ArgKind : std::uint8_t {
  Single,  // one value
  Flag,    // no word: present or not
  // A positional that takes every word from its first on as it stands, options and `--` too.
  TrailingList,
  // A positional that takes every positional word from its first on, while options and `--` are
  // read as such among them.
  PositionalList,
  Repeated,  // an option that may be given again, each value kept in order
  Counted,   // a flag that may be given again, each time counted
};

// Storage for one definition and the matches made against it. Definitions are rebuilt for
// every parse, so nodes are bump-allocated and never freed one by one: first from storage the
// caller hands in (typically on its stack, sized for its grammar), then, only beyond that, from
// heap chunks freed with the arena.
class VESK_API Arena {
 public:
  static constexpr std::size_t chunk_bytes = 8 * 1024;

  // `storage` must be aligned for any object (see ArenaStorage) and outlive the arena.
  explicit Arena(std::span<std::byte> storage = {})
      : base_(storage.data()), capacity_(storage.size()) {}
  Arena(const Arena&) = delete;
  Arena& operator=(const Arena&) = delete;
  ~Arena();

  template <class T, class... Args>
  T* make(Args&&... args) {
    static_assert(std::is_trivially_destructible_v<T>, "arena objects are never destroyed");
    return ::new (allocate(sizeof(T), alignof(T))) T(std::forward<Args>(args)...);
  }

  template <class T>
  T* make_array(std::size_t count) {
    static_assert(std::is_trivially_destructible_v<T>, "arena objects are never destroyed");
    auto* items = static_cast<T*>(allocate(sizeof(T) * count, alignof(T)));
    for (std::size_t i = 0; i < count; ++i) {
      ::new (items + i) T();
    }
    return items;
  }

 private:
  struct Chunk {
    Chunk* previous;
  };

  void* allocate(std::size_t size, std::size_t alignment) {
    const std::size_t start = (used_ + alignment - 1) & ~(alignment - 1);
    if (start + size <= capacity_) {
      used_ = start + size;
      return base_ + start;
    }
    return allocate_in_new_chunk(size, alignment);
  }
  void* allocate_in_new_chunk(std::size_t size, std::size_t alignment);

  std::byte* base_;
  std::size_t used_ = 0;
  std::size_t capacity_;
  Chunk* chunks_ = nullptr;
};

// Storage for an arena, aligned as it needs.
template <std::size_t Bytes>
struct ArenaStorage {
  alignas(std::max_align_t) std::byte bytes[Bytes];
};

// A singly linked list of words kept in the arena (aliases).
struct WordLink {
  std::string_view word{};
  const WordLink* next = nullptr;
};

// One declared argument. A whole table of them can be prepared at compile time and attached to
// a command without copying, which keeps rebuilding a large definition cheap.
struct Arg {
  std::string_view id{};
  std::string_view value_name{};
  std::string_view long_name{};  // empty, together with no short name, for a positional
  std::string_view help{};
  std::string_view default_text{};  // passes through the value type's check as if typed
  // The value of an option whose value is optional, where it is given bare (`--color`); a value
  // is then given only in the same word (`--color=never`, `-c=never`). Checked as if typed.
  std::string_view bare_value{};
  // The environment variable whose value stands in where the argument is not given, before any
  // default; empty for none. It is read only through the lookup a caller hands the match.
  std::string_view environment{};
  // Conflicts are symmetric: declaring one side is enough.
  std::span<const std::string_view> conflicts{};
  char short_name = 0;
  bool has_default = false;
  bool required = false;
  bool has_bare_value = false;
  // Accepted at its command and after any subcommand below it, its value kept at its command.
  bool global = false;
  const ValueType* type = &types::text;
  ArgKind kind = ArgKind::Single;

  constexpr bool is_positional() const { return long_name.empty() && short_name == 0; }
  constexpr bool takes_value() const { return kind != ArgKind::Flag && kind != ArgKind::Counted; }
  // May be given more than once: each value, or each time, is kept.
  constexpr bool repeats() const {
    return kind == ArgKind::PositionalList || kind == ArgKind::Repeated || kind == ArgKind::Counted;
  }
};

// A named set of arguments. With the defaults (several members allowed, not required) a group
// restricts nothing; `exclusive` allows at most one member and `required` demands one.
struct Group {
  std::string_view name{};
  std::span<const std::string_view> members{};
  bool exclusive = false;
  bool required = false;
};

// Items declared on a command: either a table attached as it is, or items added one by one
// into storage of the arena. The first table is referenced, later additions are copied.
template <class Item>
class DeclaredList {
 public:
  std::span<const Item> items() const { return items_; }

  // Attaching a command's first table, as a grammar does, stays inline; copying is compiled once,
  // in the library, for both kinds of item, and not in every file that includes this header.
  void attach(Arena& arena, std::span<const Item> table) {
    if (items_.empty()) {
      items_ = table;
    } else {
      append_each(arena, table);
    }
  }
  VESK_API void append_each(Arena& arena, std::span<const Item> table);
  VESK_API void append(Arena& arena, const Item& item);

  Item& owned(std::size_t index) { return owned_[index]; }

 private:
  std::span<const Item> items_;
  Item* owned_ = nullptr;
  std::size_t capacity_ = 0;
};

// The two lists there are, compiled in the library, and exported from it as its API.
extern template class VESK_API DeclaredList<Arg>;
extern template class VESK_API DeclaredList<Group>;

class Command;

// Declares an argument piece by piece; a handle rather than a reference, since adding the next
// argument may move the storage.
class ArgBuilder {
 public:
  ArgBuilder(Command& command, std::size_t index) : command_(&command), index_(index) {}

  ArgBuilder& value_name(std::string_view name) { return set(&Arg::value_name, name); }
  ArgBuilder& long_name(std::string_view name) { return set(&Arg::long_name, name); }
  ArgBuilder& short_name(char letter) { return set(&Arg::short_name, letter); }
  ArgBuilder& help(std::string_view text) { return set(&Arg::help, text); }
  ArgBuilder& default_value(std::string_view text) {
    set(&Arg::has_default, true);
    return set(&Arg::default_text, text);
  }
  ArgBuilder& required(bool on = true) { return set(&Arg::required, on); }
  // Makes the option's value optional: bare, it takes `text`.
  ArgBuilder& bare_value(std::string_view text) {
    set(&Arg::has_bare_value, true);
    return set(&Arg::bare_value, text);
  }
  // The name is not copied: it must outlive the definition.
  ArgBuilder& environment(std::string_view variable) { return set(&Arg::environment, variable); }
  ArgBuilder& global(bool on = true) { return set(&Arg::global, on); }
  // The description is not copied: it must outlive the definition.
  ArgBuilder& value_type(const ValueType& type);
  // A flag, counted or not, takes no word, and its value reads as true or false: the kind and
  // the type go together, so declaring either is enough.
  ArgBuilder& kind(ArgKind kind);
  // The ids are not copied: they must outlive the definition.
  ArgBuilder& conflicts_with(std::span<const std::string_view> ids) {
    return set(&Arg::conflicts, ids);
  }

 private:
  template <class Value, class Given>
  ArgBuilder& set(Value Arg::*field, Given value);

  Command* command_;
  std::size_t index_;
};

class GroupBuilder {
 public:
  GroupBuilder(Command& command, std::size_t index) : command_(&command), index_(index) {}

  GroupBuilder& exclusive(bool on = true);
  GroupBuilder& required(bool on = true);

 private:
  Command* command_;
  std::size_t index_;
};

class VESK_API Command {
 public:
  Command(Arena& arena, std::string_view word, const Command* parent)
      : arena_(&arena), word_(word), parent_(parent) {}

  Command& about(std::string_view text) { return set(about_, text); }
  Command& version(std::string_view text) {
    rare_texts().version = text;
    return *this;
  }
  Command& hidden(bool on = true) { return set(hidden_, on); }
  // Aliases are accepted in place of the word and never shown in help.
  Command& alias(std::string_view word);
  Command& subcommand_required(bool on = true) { return set(subcommand_required_, on); }
  // A command given neither a subcommand nor an argument answers with its help.
  Command& help_on_empty(bool on = true) { return set(help_on_empty_, on); }
  // Text shown at the end of the command's help and its manual page; it may hold line breaks.
  Command& footer(std::string_view text) {
    rare_texts().footer = text;
    return *this;
  }

  ArgBuilder arg(std::string_view id);
  // Attaches a table of arguments; it is not copied and must outlive the definition.
  Command& args(std::span<const Arg> table) {
    args_.attach(*arena_, table);
    return *this;
  }
  // The member ids are not copied: they must outlive the definition.
  GroupBuilder group(std::string_view name, std::span<const std::string_view> members = {});
  // Attaches a table of groups; it is not copied and must outlive the definition.
  Command& groups(std::span<const Group> table) {
    groups_.attach(*arena_, table);
    return *this;
  }
  Command& subcommand(std::string_view word);

  std::string_view word() const { return word_; }
  std::string_view about_text() const { return about_; }
  std::string_view version_text() const {
    return rare_texts_ == nullptr ? std::string_view() : rare_texts_->version;
  }
  std::string_view footer_text() const {
    return rare_texts_ == nullptr ? std::string_view() : rare_texts_->footer;
  }
  bool is_hidden() const { return hidden_; }
  bool is_subcommand_required() const { return subcommand_required_; }
  bool shows_help_on_empty() const { return help_on_empty_; }
  const Command* parent() const { return parent_; }
  // Newest first; every alias is hidden.
  const WordLink* aliases() const { return aliases_; }

  std::span<const Arg> args() const { return args_.items(); }
  std::size_t index_of(const Arg& arg) const {
    return static_cast<std::size_t>(&arg - args_.items().data());
  }
  const Arg* find_arg(std::string_view id) const;
  std::span<const Group> groups() const { return groups_.items(); }

  const Command* first_subcommand() const { return first_sub_; }
  const Command* next_sibling() const { return next_sibling_; }
  bool has_subcommands() const { return first_sub_ != nullptr; }
  // By word or alias, hidden ones included.
  const Command* find_subcommand(std::string_view word) const;

 private:
  friend class ArgBuilder;
  friend class GroupBuilder;

  template <class Field, class Value>
  Command& set(Field& field, Value value) {
    field = value;
    return *this;
  }

  // Texts that few commands have, kept apart so that making a command without them, as most
  // are, costs one pointer.
  struct RareTexts {
    std::string_view version{};
    std::string_view footer{};
  };
  RareTexts& rare_texts() {
    if (rare_texts_ == nullptr) {
      rare_texts_ = arena_->make<RareTexts>();
    }
    return *rare_texts_;
  }

  Arena* arena_;
  std::string_view word_;
  std::string_view about_;
  RareTexts* rare_texts_ = nullptr;
  const Command* parent_;
  const WordLink* aliases_ = nullptr;
  DeclaredList<Arg> args_;
  DeclaredList<Group> groups_;
  Command* first_sub_ = nullptr;
  Command* last_sub_ = nullptr;
  Command* next_sibling_ = nullptr;
  bool hidden_ = false;
  bool subcommand_required_ = false;
  bool help_on_empty_ = false;
};

template <class Value, class Given>
ArgBuilder& ArgBuilder::set(Value Arg::*field, Given value) {
  command_->args_.owned(index_).*field = value;
  return *this;
}

inline ArgBuilder& ArgBuilder::value_type(const ValueType& type) {
  if (&type == &types::flag && command_->args_.owned(index_).kind != ArgKind::Counted) {
    set(&Arg::kind, ArgKind::Flag);
  }
  return set(&Arg::type, &type);
}

inline ArgBuilder& ArgBuilder::kind(ArgKind kind) {
  if (kind == ArgKind::Flag || kind == ArgKind::Counted) {
    set(&Arg::type, &types::flag);
  }
  return set(&Arg::kind, kind);
}

inline GroupBuilder& GroupBuilder::exclusive(bool on) {
  command_->groups_.owned(index_).exclusive = on;
  return *this;
}

inline GroupBuilder& GroupBuilder::required(bool on) {
  command_->groups_.owned(index_).required = on;
  return *this;
}

// The root of a definition together with the arena that holds all of it.
class Definition {
 public:
  // `storage` (see Arena) holds the definition as far as it reaches.
  explicit Definition(std::string_view program_word, std::span<std::byte> storage = {})
      : arena_(storage), root_(arena_, program_word, nullptr) {}
  Definition(const Definition&) = delete;
  Definition& operator=(const Definition&) = delete;

  Command& root() { return root_; }
  const Command& root() const { return root_; }
  Arena& arena() { return arena_; }

 private:
  Arena arena_;
  Command root_;
};

}  // namespace vesk::cmdline
