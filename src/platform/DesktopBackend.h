#pragma once

#include "Backend.h"

#include <memory>

namespace ohm {

// The desktop machine: a window, the keyboard and mouse, and the terminal the program was
// started from. Its SIGINT and SIGTERM handlers are in place from here on.
std::unique_ptr<Backend> makeDesktopBackend();

} // namespace ohm
