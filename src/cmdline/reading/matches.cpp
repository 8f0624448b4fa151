// What a match stored, handed out once per argument.
#include <cassert>

#include "vesk/cmdline/definition/value_type.hpp"
#include "vesk/cmdline/reading/match.hpp"

namespace vesk::cmdline {

std::optional<std::string_view> Matches::subcommand_word() const {
  if (sub_ == nullptr || sub_taken_) {
    return std::nullopt;
  }
  return sub_->command_->word();
}

Matches* Matches::take_subcommand() {
  if (sub_ == nullptr || sub_taken_) {
    return nullptr;
  }
  sub_taken_ = true;
  return sub_;
}

Slot* Matches::take(std::string_view id, const ValueType& type, bool list) {
  const Arg* arg = command_->find_arg(id);
  if (arg == nullptr) {
    return nullptr;
  }
  // Asking under another type is a fault of the definitions, never of the input.
  assert(arg->type == &type && (arg->kind == ArgKind::TrailingList) == list);
  (void)type;
  (void)list;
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
  Slot* slot = take(id, type, false);
  if (!holds_value(slot)) {
    return std::nullopt;
  }
  Value value{slot->text, slot->number, std::nullopt};
  if (slot->state == Slot::State::Given) {
    value.source = slot->source;
  }
  slot->state = Slot::State::Taken;
  return value;
}

std::optional<std::string_view> Matches::take_text(std::string_view id) {
  Slot* slot = take(id, types::text, false);
  if (!holds_value(slot)) {
    return std::nullopt;
  }
  slot->state = Slot::State::Taken;
  return slot->text;
}

std::optional<bool> Matches::take_flag(std::string_view id) {
  Slot* slot = take(id, types::flag, false);
  if (slot == nullptr) {
    return std::nullopt;
  }
  const bool given = slot->state == Slot::State::Given;
  slot->state = Slot::State::Taken;
  return given;
}

std::optional<std::uint64_t> Matches::take_unsigned64(std::string_view id) {
  Slot* slot = take(id, types::unsigned64, false);
  if (!holds_value(slot)) {
    return std::nullopt;
  }
  slot->state = Slot::State::Taken;
  return slot->number;
}

std::optional<std::uint32_t> Matches::take_unsigned32(std::string_view id) {
  Slot* slot = take(id, types::unsigned32, false);
  if (!holds_value(slot)) {
    return std::nullopt;
  }
  slot->state = Slot::State::Taken;
  return static_cast<std::uint32_t>(slot->number);
}

std::optional<PathValue> Matches::take_path(std::string_view id) {
  auto value = take_value(id, types::path);
  return value ? std::optional(PathValue{value->word, value->source}) : std::nullopt;
}

std::optional<WordRange> Matches::take_words(std::string_view id, const ValueType& type) {
  Slot* slot = take(id, type, true);
  if (slot == nullptr || slot->state != Slot::State::Given) {
    return std::nullopt;
  }
  slot->state = Slot::State::Taken;
  return WordRange(words_, slot->source.word, slot->count);
}

std::optional<WordRange> Matches::take_all_texts(std::string_view id) {
  return take_words(id, types::text);
}

}  // namespace vesk::cmdline
