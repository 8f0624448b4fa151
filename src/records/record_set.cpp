#include "vesk/records/record_set.hpp"

namespace vesk::records::detail {

void report_missing_field(std::optional<cmdline::Failure>& failure, std::string_view id) {
  failure = cmdline::failures::missing_field(id);
}

RecordText::RecordText(std::string& out, std::string_view name, bool has_fields)
    : out_(out), has_fields_(has_fields) {
  out_ += name;
  if (has_fields_) {
    out_ += " { ";
  }
}

std::string& RecordText::field(std::string_view id) {
  if (!first_) {
    out_ += ", ";
  }
  first_ = false;
  out_ += id;
  out_ += ": ";
  return out_;
}

void RecordText::close() {
  if (has_fields_) {
    out_ += " }";
  }
}

RecordWords::RecordWords(std::vector<std::string>& out, std::string_view command_word) : out_(out) {
  out_.emplace_back(command_word);
}

RecordWords::~RecordWords() = default;

void RecordWords::flag(std::string_view long_name) {
  std::string word = "--";
  word += long_name;
  out_.push_back(std::move(word));
}

void RecordWords::option(std::string_view long_name, std::string_view bare_value) {
  if (!bare_value.empty() && option_values_.size() == 1 && option_values_.front() == bare_value) {
    flag(long_name);
    option_values_.clear();
    return;
  }
  for (const std::string& value : option_values_) {
    // The `=` form takes the value whole, even when it is empty or begins with `-`.
    std::string word = "--";
    word += long_name;
    word += '=';
    word += value;
    out_.push_back(std::move(word));
  }
  option_values_.clear();
}

void RecordWords::finish() {
  // After `--` every word is positional; a trailing list's words after its first one are
  // taken verbatim anyway, so marking the end of options for any of them costs nothing.
  if (std::any_of(positionals_.begin(), positionals_.end(),
                  [](const std::string& word) { return word.starts_with('-'); })) {
    out_.emplace_back("--");
  }
  out_.insert(out_.end(), std::make_move_iterator(positionals_.begin()),
              std::make_move_iterator(positionals_.end()));
  out_.insert(out_.end(), std::make_move_iterator(nested_.begin()),
              std::make_move_iterator(nested_.end()));
}

}  // namespace vesk::records::detail
