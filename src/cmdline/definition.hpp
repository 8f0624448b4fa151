#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <new>
#include <string_view>
#include <type_traits>
#include <utility>

namespace cmdline {

enum class ValueType : std::uint8_t { Text, Flag, Path, Unsigned64, Unsigned32 };

// How many words an argument takes: one, none (a flag), or all the remaining ones.
enum class ArgKind : std::uint8_t { Single, Flag, TrailingList };

// Storage for one definition and the matches made against it. Definitions are rebuilt for
// every parse, so nodes are bump-allocated from an inline buffer and never freed one by one;
// only a definition larger than the buffer reaches the heap.
class Arena {
 public:
  static constexpr std::size_t inline_bytes = 24 * 1024;

  Arena() : resource_(buffer_.data(), buffer_.size(), std::pmr::new_delete_resource()) {}
  Arena(const Arena&) = delete;
  Arena& operator=(const Arena&) = delete;

  template <class T, class... Args>
  T* make(Args&&... args) {
    static_assert(std::is_trivially_destructible_v<T>, "arena objects are never destroyed");
    return ::new (resource_.allocate(sizeof(T), alignof(T))) T(std::forward<Args>(args)...);
  }

  template <class T>
  T* make_array(std::size_t count) {
    static_assert(std::is_trivially_destructible_v<T>, "arena objects are never destroyed");
    auto* items = static_cast<T*>(resource_.allocate(sizeof(T) * count, alignof(T)));
    for (std::size_t i = 0; i < count; ++i) {
      ::new (items + i) T();
    }
    return items;
  }

 private:
  alignas(std::max_align_t) std::array<std::byte, inline_bytes> buffer_;
  std::pmr::monotonic_buffer_resource resource_;
};

// A singly linked list of words kept in the arena (aliases, conflicts, group members).
struct WordLink {
  std::string_view word;
  const WordLink* next = nullptr;
};

class Command;

class Arg {
 public:
  Arg(Arena& arena, std::string_view id, std::uint16_t index)
      : arena_(&arena), id_(id), index_(index) {}

  Arg& value_name(std::string_view name) { return set(value_name_, name); }
  Arg& long_name(std::string_view name) { return set(long_name_, name); }
  Arg& short_name(char letter) { return set(short_name_, letter); }
  Arg& help(std::string_view text) { return set(help_, text); }
  // The default passes through the value type's check as if it had been typed.
  Arg& default_value(std::string_view text) {
    has_default_ = true;
    return set(default_, text);
  }
  Arg& required(bool on = true) { return set(required_, on); }
  Arg& value_type(ValueType type) { return set(type_, type); }
  Arg& kind(ArgKind kind) { return set(kind_, kind); }
  // Conflicts are symmetric: declaring one side is enough.
  Arg& conflicts_with(std::string_view other_id);

  std::string_view id() const { return id_; }
  std::string_view value_name() const { return value_name_; }
  std::string_view long_name() const { return long_name_; }
  char short_name() const { return short_name_; }
  std::string_view help() const { return help_; }
  bool has_default() const { return has_default_; }
  std::string_view default_text() const { return default_; }
  bool is_required() const { return required_; }
  ValueType value_type() const { return type_; }
  ArgKind kind() const { return kind_; }
  bool is_positional() const { return long_name_.empty() && short_name_ == 0; }
  bool takes_value() const { return kind_ != ArgKind::Flag; }
  const WordLink* conflicts() const { return conflicts_; }
  std::uint16_t index() const { return index_; }
  const Arg* next() const { return next_; }

 private:
  friend class Command;

  template <class Field, class Value>
  Arg& set(Field& field, Value value) {
    field = value;
    return *this;
  }

  Arena* arena_;
  std::string_view id_;
  std::string_view value_name_;
  std::string_view long_name_;
  std::string_view help_;
  std::string_view default_;
  const WordLink* conflicts_ = nullptr;
  Arg* next_ = nullptr;
  std::uint16_t index_;
  char short_name_ = 0;
  bool has_default_ = false;
  bool required_ = false;
  ValueType type_ = ValueType::Text;
  ArgKind kind_ = ArgKind::Single;
};

// A named set of arguments. With the defaults (several members allowed, not required) a group
// restricts nothing; `exclusive` allows at most one member and `required` demands one.
class Group {
 public:
  explicit Group(Arena& arena, std::string_view name) : arena_(&arena), name_(name) {}

  Group& member(std::string_view id);
  Group& exclusive(bool on = true) {
    exclusive_ = on;
    return *this;
  }
  Group& required(bool on = true) {
    required_ = on;
    return *this;
  }

  std::string_view name() const { return name_; }
  const WordLink* members() const { return members_; }
  bool is_exclusive() const { return exclusive_; }
  bool is_required() const { return required_; }
  const Group* next() const { return next_; }

 private:
  friend class Command;
  Arena* arena_;
  std::string_view name_;
  const WordLink* members_ = nullptr;
  WordLink* last_member_ = nullptr;
  Group* next_ = nullptr;
  bool exclusive_ = false;
  bool required_ = false;
};

class Command {
 public:
  Command(Arena& arena, std::string_view word, const Command* parent)
      : arena_(&arena), word_(word), parent_(parent) {}

  Command& about(std::string_view text) { return set(about_, text); }
  Command& version(std::string_view text) { return set(version_, text); }
  Command& hidden(bool on = true) { return set(hidden_, on); }
  // Aliases are accepted in place of the word and never shown in help.
  Command& alias(std::string_view word);
  Command& subcommand_required(bool on = true) { return set(subcommand_required_, on); }
  // A command given neither a subcommand nor an argument answers with its help.
  Command& help_on_empty(bool on = true) { return set(help_on_empty_, on); }

  Arg& arg(std::string_view id);
  Group& group(std::string_view name);
  Command& subcommand(std::string_view word);

  std::string_view word() const { return word_; }
  std::string_view about_text() const { return about_; }
  std::string_view version_text() const { return version_; }
  bool is_hidden() const { return hidden_; }
  bool is_subcommand_required() const { return subcommand_required_; }
  bool shows_help_on_empty() const { return help_on_empty_; }
  const WordLink* aliases() const { return aliases_; }
  const Command* parent() const { return parent_; }

  const Arg* first_arg() const { return first_arg_; }
  std::uint16_t arg_count() const { return arg_count_; }
  const Arg* find_arg(std::string_view id) const;
  const Group* first_group() const { return first_group_; }

  const Command* first_subcommand() const { return first_sub_; }
  const Command* next_sibling() const { return next_sibling_; }
  bool has_subcommands() const { return first_sub_ != nullptr; }
  // By word or alias, hidden ones included.
  const Command* find_subcommand(std::string_view word) const;

 private:
  template <class Field, class Value>
  Command& set(Field& field, Value value) {
    field = value;
    return *this;
  }

  Arena* arena_;
  std::string_view word_;
  std::string_view about_;
  std::string_view version_;
  const Command* parent_;
  const WordLink* aliases_ = nullptr;
  Arg* first_arg_ = nullptr;
  Arg* last_arg_ = nullptr;
  Group* first_group_ = nullptr;
  Group* last_group_ = nullptr;
  Command* first_sub_ = nullptr;
  Command* last_sub_ = nullptr;
  Command* next_sibling_ = nullptr;
  std::uint16_t arg_count_ = 0;
  bool hidden_ = false;
  bool subcommand_required_ = false;
  bool help_on_empty_ = false;
};

// The root of a definition together with the arena that holds all of it.
class Definition {
 public:
  explicit Definition(std::string_view program_word) : root_(arena_, program_word, nullptr) {}
  Definition(const Definition&) = delete;
  Definition& operator=(const Definition&) = delete;

  Command& root() { return root_; }
  const Command& root() const { return root_; }
  Arena& arena() { return arena_; }

 private:
  Arena arena_;
  Command root_;
};

}  // namespace cmdline
