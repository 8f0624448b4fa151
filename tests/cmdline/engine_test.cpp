#include <gtest/gtest.h>
#include "cmdline/match.hpp"
TEST(Smoke, Builds) { SUCCEED(); }
