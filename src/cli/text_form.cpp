#include <charconv>

#include "vesk/cli/commands.hpp"
#include "cli/text_form_escape.hpp"

namespace vesk::cli {
namespace {

template <class Set>
void append_set(std::string& out, const Set& set);

void append_value(std::string& out, const std::string& text) {
  append_quoted_text(out, text);
}

void append_value(std::string& out, const std::filesystem::path& path) {
  append_quoted_path(out, path);
}

void append_value(std::string& out, bool flag) {
  out += flag ? "true" : "false";
}

template <class Number>
requires std::is_integral_v<Number>
void append_value(std::string& out, Number number) {
  char digits[24];
  const auto end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
  out.append(digits, end);
}

template <class Value>
void append_value(std::string& out, const std::optional<Value>& value) {
  if (!value) {
    out += "None";
    return;
  }
  out += "Some(";
  append_value(out, *value);
  out += ')';
}

void append_value(std::string& out, const TextList& list) {
  out += '[';
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i > 0) {
      out += ", ";
    }
    append_value(out, list[i]);
  }
  out += ']';
}

void append_value(std::string& out, const LiveCommands& live) {
  append_set(out, live);
}

template <class Record>
void append_record(std::string& out, const Record& record) {
  constexpr auto declaration = Record::declaration();
  out += declaration.info.name;
  if constexpr (std::tuple_size_v < decltype(declaration.fields) >> 0) {
    out += " { ";
    bool first = true;
    declare::each_field(declaration, [&](const auto& field) {
      if (!first) {
        out += ", ";
      }
      first = false;
      out += field.id;
      out += ": ";
      append_value(out, record.*field.member);
      return true;
    });
    out += " }";
  }
}

template <class Set>
void append_set(std::string& out, const Set& set) {
  std::visit([&](const auto& record) { append_record(out, record); }, set.value);
}

}  // namespace

std::string to_text_form(const Commands& commands) {
  std::string out;
  append_set(out, commands);
  return out;
}

std::string to_text_form(const LiveCommands& commands) {
  std::string out;
  append_set(out, commands);
  return out;
}

}  // namespace vesk::cli
