#pragma once

// The record layer is a library of its own, vesk::records (headers under vesk/records/). This
// header and the names it keeps in vesk::cli serve programs written before the move, until the
// next minor version; new code includes vesk/records/parse_records.hpp.
#include "vesk/cli/program.hpp"
#include "vesk/cli/record_set.hpp"
#include "vesk/records/parse_records.hpp"

namespace vesk::cli {

template <records::CommandSet Set>
[[deprecated("use vesk::records::parse_records")]] [[nodiscard]] cmdline::Result<Set> parse_records(
    const records::Program& program, const cmdline::WordList& words,
    const cmdline::RenderOptions& options = {}) {
  return records::parse_records<Set>(program, words, options);
}

template <records::CommandSet Set>
[[deprecated("use vesk::records::render_failure")]] void render_failure(
    cmdline::Failure& failure, const records::Program& program, const Set& parsed,
    const cmdline::RenderOptions& options = {}) {
  records::render_failure(failure, program, parsed, options);
}

}  // namespace vesk::cli
