// What a match stored, handed out once per argument.
#include <cassert>

#include "vesk/cmdline/definition/value_type.hpp"
#include "vesk/cmdline/reading/match.hpp"

namespace vesk::cmdline {

// Only looks: the subcommand stays available, so this may be asked any number of times until
// take_subcommand hands it out, after which it yields nothing.
std::optional<std::string_view> Matches::subcommand_word() const {
  if (sub_ == nullptr || sub_taken_) {
    return std::nullopt;
  }
  return sub_->command_->word();
}

// Setting sub_taken_ makes a second call return null and empties subcommand_word as well.
Matches* Matches::take_subcommand() {
  if (sub_ == nullptr || sub_taken_) {
    return nullptr;
  }
  sub_taken_ = true;
  return sub_;
}

// Groups argument kinds by how their slot is read back, so that take can assert that the caller
// uses the matching method.
Matches::Shape Matches::shape_of(ArgKind kind) {
  switch (kind) {
    case ArgKind::TrailingList:
      return Shape::Words;
    case ArgKind::PositionalList:
    case ArgKind::Repeated:
      return Shape::Values;
    case ArgKind::Counted:
      return Shape::Count;
    case ArgKind::Single:
    case ArgKind::Flag:
      break;
  }
  return Shape::One;
}

// Finds the slot of an argument, or null when the command has no such id or the slot was already
// taken. It does not mark the slot: each caller reads it first and then sets Taken itself.
Slot* Matches::take(std::string_view id, const ValueType& type, Shape shape) {
  const Arg* arg = command_->find_arg(id);
  if (arg == nullptr) {
    return nullptr;
  }
  // Asking under another type or kind is a fault of the definitions, never of the input.
  assert(arg->type == &type && shape_of(arg->kind) == shape);
  (void)type;
  (void)shape;
  Slot& slot = slots_[command_->index_of(*arg)];
  if (slot.state == Slot::State::Taken) {
    return nullptr;
  }
  return &slot;
}

namespace {

bool holds_value(const Slot* slot) {
  return slot != nullptr &&
         (slot->state == Slot::State::Given || slot->state == Slot::State::Defaulted);
}

}  // namespace

std::optional<Value> Matches::take_value(std::string_view id, const ValueType& type) {
  Slot* slot = take(id, type, Shape::One);
  if (!holds_value(slot)) {
    return std::nullopt;
  }
  // The source stays empty for a default or a bare slot; only a given slot that is not bare says
  // where its text stood.
  Value value{slot->text, slot->number, std::nullopt};
  if (slot->state == Slot::State::Given && !slot->bare) {
    value.source = slot->source;
  }
  slot->state = Slot::State::Taken;
  return value;
}

std::optional<std::string_view> Matches::take_text(std::string_view id) {
  Slot* slot = take(id, types::text, Shape::One);
  if (!holds_value(slot)) {
    return std::nullopt;
  }
  slot->state = Slot::State::Taken;
  return slot->text;
}

// An absent flag gives false, not nothing; nothing means an unknown id or a second call.
std::optional<bool> Matches::take_flag(std::string_view id) {
  Slot* slot = take(id, types::flag, Shape::One);
  if (slot == nullptr) {
    return std::nullopt;
  }
  const bool given = slot->state == Slot::State::Given;
  slot->state = Slot::State::Taken;
  return given;
}

std::optional<std::uint64_t> Matches::take_unsigned64(std::string_view id) {
  Slot* slot = take(id, types::unsigned64, Shape::One);
  if (!holds_value(slot)) {
    return std::nullopt;
  }
  slot->state = Slot::State::Taken;
  return slot->number;
}

std::optional<std::uint32_t> Matches::take_unsigned32(std::string_view id) {
  Slot* slot = take(id, types::unsigned32, Shape::One);
  if (!holds_value(slot)) {
    return std::nullopt;
  }
  slot->state = Slot::State::Taken;
  // Keeps the low 32 bits only, so the slot must already hold a number that fits.
  return static_cast<std::uint32_t>(slot->number);
}

std::optional<PathValue> Matches::take_path(std::string_view id) {
  auto value = take_value(id, types::path);
  return value ? std::optional(PathValue{value->word, value->source}) : std::nullopt;
}

std::optional<WordRange> Matches::take_words(std::string_view id, const ValueType& type) {
  Slot* slot = take(id, type, Shape::Words);
  // Unlike the single values, trailing words have no default: only a given slot yields a range.
  if (slot == nullptr || slot->state != Slot::State::Given) {
    return std::nullopt;
  }
  slot->state = Slot::State::Taken;
  return WordRange(words_, slot->source.word, slot->count);
}

std::optional<WordRange> Matches::take_all_texts(std::string_view id) {
  return take_words(id, types::text);
}

// When no value was given or defaulted the range is empty but present; nothing is returned only
// for an unknown id or a second call.
std::optional<ValueRange> Matches::take_all_values(std::string_view id, const ValueType& type) {
  Slot* slot = take(id, type, Shape::Values);
  if (slot == nullptr) {
    return std::nullopt;
  }
  ValueRange values;
  if (holds_value(slot)) {
    Value first{slot->text, slot->number, std::nullopt};
    if (slot->state == Slot::State::Given) {
      first.source = slot->source;
    }
    // The slot holds the first value itself and count tells how many came later, so a count of 2
    // makes 3 values. Later values of different arguments share one ring of links, entered at the
    // link after last_value_ and told apart by slot index.
    values = ValueRange(first, last_value_ == nullptr ? nullptr : last_value_->next,
                        static_cast<std::uint32_t>(slot - slots_), slot->count + 1);
  }
  slot->state = Slot::State::Taken;
  return values;
}

std::optional<std::uint32_t> Matches::take_count(std::string_view id) {
  Slot* slot = take(id, types::flag, Shape::Count);
  if (slot == nullptr) {
    return std::nullopt;
  }
  // As with values, count leaves out the first occurrence: given once it is 0 and returns 1, given
  // three times it is 2 and returns 3.
  const std::uint32_t count = slot->state == Slot::State::Given ? slot->count + 1 : 0;
  slot->state = Slot::State::Taken;
  return count;
}

// Skips links that belong to other arguments. The loop has no end test, so call it only while the
// range still has a value to come.
const ValueLink* ValueRange::following(const ValueLink* at) const {
  const ValueLink* link = at == nullptr ? later_ : at->next;
  while (link->arg != arg_) {
    link = link->next;
  }
  return link;
}

}  // namespace vesk::cmdline
