#pragma once

#include "vesk/export.hpp"

#include <cstddef>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

namespace vesk::cmdline {

// A read-only view of the words of a command line in any of the forms callers hold them,
// so that matching never has to copy them into a common form.
class WordList {
 public:
  WordList(std::span<const std::string_view> words)  // NOLINT: implicit on purpose
      : storage_(Storage::Views), data_(words.data()), size_(words.size()) {}
  WordList(std::span<const std::string> words)  // NOLINT: implicit on purpose
      : storage_(Storage::Strings), data_(words.data()), size_(words.size()) {}
  WordList(int argc, const char* const* argv)
      : storage_(Storage::CStrings), data_(argv), size_(argc > 0 ? std::size_t(argc) : 0) {}

  std::size_t size() const { return size_; }

  // The same list cut to its first `count` words.
  WordList first(std::size_t count) const {
    WordList cut = *this;
    cut.size_ = count < size_ ? count : size_;
    return cut;
  }

  // The same words, marked as converted from UTF-16 (WTF-8, as Windows gives them), which lets
  // a failure explain invalid UTF-8 in the terms of what the user typed.
  WordList from_utf16() const {
    WordList marked = *this;
    marked.from_utf16_ = true;
    return marked;
  }
  bool is_from_utf16() const { return from_utf16_; }

  // Calls `visit` with each of `count` words from `first` on, until it returns false; the form
  // of storage is decided once for the run, not once per word. False when stopped early.
  template <class Visit>
  bool each(std::size_t first, std::size_t count, Visit&& visit) const {
    const auto run = [&](const auto* words) {
      for (std::size_t i = first; i < first + count; ++i) {
        if (!visit(std::string_view(words[i]))) {
          return false;
        }
      }
      return true;
    };
    switch (storage_) {
      case Storage::Views:
        return run(static_cast<const std::string_view*>(data_));
      case Storage::Strings:
        return run(static_cast<const std::string*>(data_));
      case Storage::CStrings:
        break;
    }
    return run(static_cast<const char* const*>(data_));
  }
  std::string_view operator[](std::size_t index) const {
    switch (storage_) {
      case Storage::Views:
        return static_cast<const std::string_view*>(data_)[index];
      case Storage::Strings:
        return static_cast<const std::string*>(data_)[index];
      case Storage::CStrings:
        break;
    }
    return static_cast<const char* const*>(data_)[index];
  }

 private:
  enum class Storage : unsigned char { Views, Strings, CStrings };
  Storage storage_;
  const void* data_;
  std::size_t size_;
  bool from_utf16_ = false;
};

}  // namespace vesk::cmdline
