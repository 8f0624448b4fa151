/*
 * Builds a tree of commands in memory that an arena owns. Arguments and groups live in arrays that
 * grow by copying, while subcommands and aliases are linked nodes. The arena frees its chunks
 * together and runs no destructors for what was built in them.
 */
#include "vesk/cmdline/definition/definition.hpp"

#include <algorithm>

namespace vesk::cmdline {

Arena::~Arena() {
  while (chunks_ != nullptr) {
    // The link lies inside the chunk, so it is read before the chunk is freed.
    Chunk* previous = chunks_->previous;
    ::operator delete (chunks_, std::align_val_t{alignof(std::max_align_t)});
    chunks_ = previous;
  }
}

void* Arena::allocate_in_new_chunk(std::size_t size, std::size_t alignment) {
  constexpr std::size_t header = alignof(std::max_align_t);
  static_assert(sizeof(Chunk) <= header);
  // The added alignment leaves room for padding; a request larger than chunk_bytes gets a chunk of
  // its own size.
  const std::size_t capacity = std::max(size + alignment, chunk_bytes);
  void* memory = ::operator new (header + capacity, std::align_val_t{alignof(std::max_align_t)});
  chunks_ = ::new (memory) Chunk{chunks_};
  base_ = static_cast<std::byte*>(memory) + header;
  used_ = 0;
  capacity_ = capacity;
  return allocate(size, alignment);
}

template <class Item>
void DeclaredList<Item>::append_each(Arena& arena, std::span<const Item> table) {
  for (const Item& item : table) {
    append(arena, item);
  }
}

template <class Item>
void DeclaredList<Item>::append(Arena& arena, const Item& item) {
  // Items that are not in owned_ are copied before the first write. Three such items get capacity
  // 6, and a full array of 4 grows to 8.
  if (items_.data() != owned_ || items_.size() == capacity_) {
    const std::size_t capacity = std::max<std::size_t>(4, items_.size() * 2);
    Item* grown = arena.make_array<Item>(capacity);
    std::copy(items_.begin(), items_.end(), grown);
    owned_ = grown;
    capacity_ = capacity;
  }
  owned_[items_.size()] = item;
  items_ = std::span<const Item>(owned_, items_.size() + 1);
}

template class DeclaredList<Arg>;
template class DeclaredList<Group>;

Command& Command::alias(std::string_view word) {
  // Linked at the front, so the newest alias is found first.
  aliases_ = arena_->make<WordLink>(WordLink{word, aliases_});
  return *this;
}

ArgBuilder Command::arg(std::string_view id) {
  args_.append(*arena_, Arg{.id = id});
  // The builder gets an index, which stays right when a later append moves the array.
  return ArgBuilder(*this, args_.items().size() - 1);
}

GroupBuilder Command::group(std::string_view name, std::span<const std::string_view> members) {
  groups_.append(*arena_, Group{.name = name, .members = members});
  return GroupBuilder(*this, groups_.items().size() - 1);
}

Command& Command::subcommand(std::string_view word) {
  auto* created = arena_->make<Command>(*arena_, word, this);
  (last_sub_ == nullptr ? first_sub_ : last_sub_->next_sibling_) = created;
  last_sub_ = created;
  // Returns the child, so chained calls continue on it and not on this command.
  return *created;
}

const Arg* Command::find_arg(std::string_view id) const {
  for (const Arg& arg : args_.items()) {
    if (arg.id == id) {
      return &arg;
    }
  }
  return nullptr;
}

const Command* Command::find_subcommand(std::string_view word) const {
  for (const Command* sub = first_sub_; sub != nullptr; sub = sub->next_sibling_) {
    if (sub->word_ == word) {
      return sub;
    }
    for (const WordLink* alias = sub->aliases_; alias != nullptr; alias = alias->next) {
      if (alias->word == word) {
        return sub;
      }
    }
  }
  return nullptr;
}

}  // namespace vesk::cmdline
