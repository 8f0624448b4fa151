#pragma once

// This header moved to vesk/cmdline/failures/failures.hpp; it is kept for programs written before
// the engine's headers were laid out by their parts, until the next minor version.
#include "vesk/cmdline/failures/failures.hpp"
