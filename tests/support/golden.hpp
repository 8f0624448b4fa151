#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

// Golden files: texts a user sees, kept in the repository so that every change to them shows up
// as a diff. Rewriting them is opt-in: run the tests with UPDATE_GOLDEN=1 set.
namespace vesk::test {

inline bool updating_golden() {
  const char* update = std::getenv("UPDATE_GOLDEN");
  return update != nullptr && std::string_view(update) == "1";
}

// The bytes of a golden file that another test writes; a missing file fails the test.
// Through the stream buffer rather than istreambuf_iterator, which g++ 12 at -O3 takes for a
// null dereference inside the standard library.
inline std::string read_all(std::ifstream& in) {
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

// The bytes of a file, or nothing when it cannot be read.
inline std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return read_all(in);
}

inline std::string read_golden(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    ADD_FAILURE() << "missing golden file " << path;
    return {};
  }
  return read_all(in);
}

// Holds `actual` to the golden file byte for byte, or rewrites the file when UPDATE_GOLDEN=1 is
// set.
inline void expect_matches_golden(const std::filesystem::path& path, std::string_view actual) {
  if (updating_golden()) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << actual;
    EXPECT_TRUE(out.good()) << "cannot write " << path;
    return;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    ADD_FAILURE() << "missing " << path << "; run with UPDATE_GOLDEN=1 to write it";
    return;
  }
  const std::string expected = read_all(in);
  EXPECT_EQ(actual, expected) << "rerun with UPDATE_GOLDEN=1 to rewrite " << path;
}

}  // namespace vesk::test
