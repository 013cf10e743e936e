// Xlib's macros (None, Bool, Status...) clash with our names, so it is included here alone.
#include "frontend/NativeWindowSize.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace wh {

void nativeWindowSize(SDL_Window* window, int& width, int& height) {
  SDL_GetWindowSize(window, &width, &height);
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  XWindowAttributes a;
  if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &a) == 0 || a.width <= 0 || a.height <= 0)
    return;
  width = a.width;
  height = a.height;
}

}  // namespace wh
