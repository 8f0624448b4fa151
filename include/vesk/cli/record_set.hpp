#pragma once

// The record layer is a library of its own, vesk::records (headers under vesk/records/). This
// header and the names it keeps in vesk::cli serve programs written before the move, until the
// next minor version; new code includes vesk/records/record_set.hpp.
#include "vesk/cli/declaration.hpp"
#include "vesk/cli/field_traits.hpp"
#include "vesk/records/record_set.hpp"

namespace vesk::cli {

template <class Value>
requires records::CommandSet<Value> || requires {
  Value::declaration();
}
[[deprecated("use vesk::records::to_text_form")]] std::string to_text_form(const Value& value) {
  return records::to_text_form(value);
}

}  // namespace vesk::cli
