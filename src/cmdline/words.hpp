#pragma once

#include <cstddef>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

namespace cmdline {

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
};

}  // namespace cmdline
