#include "app/lib/WindowLoader.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace wh {

namespace {

// The installed module's directory relative to the installed program (set by the build from the install layout).
#ifdef WILDHAUL_INSTALLED_MODULE_DIR
constexpr const char* kInstalledModuleDir = WILDHAUL_INSTALLED_MODULE_DIR;
#else
constexpr const char* kInstalledModuleDir = "../lib/wildhaul";
#endif

}  // namespace

std::unique_ptr<frontend::GameWindow> loadWindow(std::string& why) {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) {
    why = "cannot find the program's own directory: " + ec.message();
    return nullptr;
  }
  // An installed program keeps the module in its private library directory; a build tree keeps it beside the
  // program. The installed place is tried first, so a package never loads a stray module from a build tree.
  const std::filesystem::path installed =
      (self.parent_path() / kInstalledModuleDir / frontend::kWindowLibrary).lexically_normal();
  const std::string file = std::filesystem::is_regular_file(installed, ec)
                               ? installed.string()
                               : (self.parent_path() / frontend::kWindowLibrary).string();
  // Never closed: GL drivers and SDL do not take kindly to being unloaded while the process lives on.
  void* lib = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!lib) {
    const char* e = ::dlerror();
    why = e ? e : "cannot load " + file;
    return nullptr;
  }
  using Create = frontend::GameWindow* (*)();
  auto create = reinterpret_cast<Create>(::dlsym(lib, frontend::kCreateWindowSymbol));
  if (!create) {
    why = file + " has no " + frontend::kCreateWindowSymbol;
    return nullptr;
  }
  return std::unique_ptr<frontend::GameWindow>(create());
}

}  // namespace wh
