#include "app/lib/WindowLoader.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace wh {

std::unique_ptr<frontend::GameWindow> loadWindow(std::string& why) {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) {
    why = "cannot find the program's own directory: " + ec.message();
    return nullptr;
  }
  const std::string file = (self.parent_path() / frontend::kWindowLibrary).string();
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
