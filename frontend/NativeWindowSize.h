#pragma once
// The window's size as the display server has it. Without a window manager a full-screen request changes SDL's
// idea of the window's size but not the window: what is laid out, drawn and hit-tested must follow the window.
struct SDL_Window;

namespace wh {

/// The window's width and height in pixels, from the X server where there is one, else from SDL.
void nativeWindowSize(SDL_Window* window, int& width, int& height);

}  // namespace wh
