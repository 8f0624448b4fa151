#pragma once

// The record layer is a library of its own, vesk::records (headers under vesk/records/). This
// header and the names it keeps in vesk::cli serve programs written before the move, until the
// next minor version; new code includes vesk/records/field_traits.hpp.
#include "vesk/records/field_traits.hpp"

namespace vesk::cli {
// A using-declaration takes no deprecation, so the class template and the two concepts stay here
// without a warning. A specialisation of cli::FieldTraits<T> is one of records::FieldTraits<T>.
// TextList is also a name of vesk's grammar (commands.hpp), and stays.
using records::ArgumentField;
using records::CommandSet;
using records::FieldTraits;
using Decimal [[deprecated("use vesk::records::Decimal")]] = records::Decimal;
using FillContext [[deprecated("use vesk::records::FillContext")]] = records::FillContext;
using OptionalForm [[deprecated("use vesk::records::OptionalForm")]] = records::OptionalForm;
using TextList = records::TextList;
}  // namespace vesk::cli
