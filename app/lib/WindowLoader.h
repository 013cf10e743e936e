#pragma once
// Loads the window's shared library on demand (see frontend/WindowModule.h).
#include <memory>
#include <string>

#include "frontend/WindowModule.h"

namespace wh {

/// The window from libwildhaul-window.so beside the program, or null with `why` set when it cannot be loaded.
/// The library stays loaded for the rest of the run.
std::unique_ptr<frontend::GameWindow> loadWindow(std::string& why);

}  // namespace wh
