#include "frontend/Window.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#include <cstdlib>
#include <cstring>
#include <optional>

#include "engine/Engine.h"
#include "frontend/FontAtlas.h"
#include "frontend/MinimapPainter.h"
#include "frontend/SceneRenderer.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Pointer.h"
#include "frontend/UiPainter.h"
#include "frontend/audio/SoundOutput.h"
#include "frontend/Gamepad.h"

namespace wh::frontend {

namespace {

constexpr double kFrameSeconds = 1.0 / 60;

// Video drivers that show nothing on a screen.
bool isStandIn(const std::string& driver) { return driver == "offscreen" || driver == "dummy" || driver == "evdev"; }

// The game's keys by what the key says (a keyboard's layout decides where W, A, S and D are).
std::optional<Key> keyFor(SDL_Keycode k) {
  switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;  // the device's back key
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_w: return Key::W;
    case SDLK_a: return Key::A;
    case SDLK_s: return Key::S;
    case SDLK_d: return Key::D;
    case SDLK_h: return Key::H;
    case SDLK_l: return Key::L;
    case SDLK_c: return Key::C;
    case SDLK_e: return Key::E;
    case SDLK_p: return Key::P;
    case SDLK_F1: return Key::F1;
    case SDLK_F2: return Key::F2;
    default: return std::nullopt;
  }
}

}  // namespace

struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext gl = nullptr;
  bool imgui = false;
  bool imguiSdl = false;
  bool imguiGl = false;
  SceneRenderer scene;
  FontAtlas fonts;
  Pointer pointer;
  audio::SoundOutput sound;
  Gamepad gamepad;
  int screenWidth = 0, screenHeight = 0;  // the size last agreed between window and engine screen
  Uint64 lastPresent = 0;

  CanvasMapping mapping() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    return CanvasMapping::fit(static_cast<float>(w), static_cast<float>(h));
  }
  Vec2 canvasPoint(int x, int y) const {
    return mapping().toCanvas({static_cast<float>(x), static_cast<float>(y)});
  }
  void takeWindowSize(Engine& engine) {
    SDL_GetWindowSize(window, &screenWidth, &screenHeight);
    engine.screen().width = screenWidth;
    engine.screen().height = screenHeight;
  }
  void rebuildFonts() {
    if (imguiGl) ImGui_ImplOpenGL3_DestroyFontsTexture();
    fonts.build(*ImGui::GetIO().Fonts);
    if (imguiGl) ImGui_ImplOpenGL3_CreateFontsTexture();
  }

  void shutdown() {
    sound.close();
    if (gl) {
      SDL_GL_MakeCurrent(window, gl);
      scene.shutdown();
    }
    if (imguiGl) ImGui_ImplOpenGL3_Shutdown();
    if (imguiSdl) ImGui_ImplSDL2_Shutdown();
    if (imgui) ImGui::DestroyContext();
    imgui = imguiSdl = imguiGl = false;
    if (gl) SDL_GL_DeleteContext(gl);
    if (window) SDL_DestroyWindow(window);
    gl = nullptr;
    window = nullptr;
    SDL_Quit();
  }
};

Window::Window() = default;
Window::~Window() { close(); }

bool Window::isOpen() const { return impl_ != nullptr; }

bool Window::open(Engine& engine, const WindowOptions& options) {
  close();
  error_.clear();
  noDisplay_ = false;
  // SDL falls back to an invisible "offscreen" driver; that is no display unless asked for by name.
  const char* requested = std::getenv("SDL_VIDEODRIVER");
  if (!requested && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    error_ = "neither DISPLAY nor WAYLAND_DISPLAY is set";
    noDisplay_ = true;
    return false;
  }
#ifdef SDL_HINT_SHUTDOWN_DBUS_ON_QUIT
  SDL_SetHint(SDL_HINT_SHUTDOWN_DBUS_ON_QUIT, "1");  // nothing else in the game talks to D-Bus
#endif
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error_ = std::string("no video device: ") + SDL_GetError();
    noDisplay_ = true;
    SDL_Quit();
    return false;
  }
  if (const std::string driver = SDL_GetCurrentVideoDriver(); !requested && isStandIn(driver)) {
    error_ = "only the " + driver + " video driver is available";
    noDisplay_ = true;
    SDL_Quit();
    return false;
  }
  auto impl = std::make_unique<Impl>();
  auto fail = [&](const std::string& why) {
    error_ = why + (std::strlen(SDL_GetError()) ? std::string(": ") + SDL_GetError() : std::string());
    impl->shutdown();
    return false;
  };
  // A gamepad is optional: without the subsystem the keyboard and mouse still drive.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.width, options.height,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!impl->window) return fail("cannot create a window");
  impl->gl = SDL_GL_CreateContext(impl->window);
  if (!impl->gl) return fail("no OpenGL 3.3 core context");
  SDL_GL_MakeCurrent(impl->window, impl->gl);
  SDL_GL_SetSwapInterval(1);  // wait for the display where it can; draw() paces the loop otherwise
  if (std::string why; !impl->scene.init(why)) return fail(why);

  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  impl->imgui = true;
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // no imgui.ini in the working directory
  io.LogFilename = nullptr;
  impl->imguiSdl = ImGui_ImplSDL2_InitForOpenGL(impl->window, impl->gl);
  if (!impl->imguiSdl) return fail("the UI cannot use the window");
  if (std::string why; !impl->fonts.load(why) || !why.empty())
    engine.log().write("wildhaul: " + why + (impl->fonts.hasFonts() ? "" : "; using the built-in font"));
  impl->fonts.build(*io.Fonts);
  impl->imguiGl = ImGui_ImplOpenGL3_Init("#version 330 core") && ImGui_ImplOpenGL3_CreateDeviceObjects();
  if (!impl->imguiGl) return fail("the UI cannot draw with this OpenGL");
  if (options.sound) impl->sound.open(engine);

  impl->takeWindowSize(engine);
  engine.app().launchExternal = true;
  impl->lastPresent = SDL_GetPerformanceCounter();
  impl_ = std::move(impl);
  return true;
}

void Window::pollEvents(Engine& engine) {
  if (!impl_) return;
  Impl& w = *impl_;
  Screen& screen = engine.screen();
  if ((screen.width != w.screenWidth || screen.height != w.screenHeight) && screen.width > 0 && screen.height > 0) {
    // The game set a resolution: the window follows (a desktop window stays a window, full screen or not).
    SDL_SetWindowSize(w.window, screen.width, screen.height);
    w.takeWindowSize(engine);
  }
  Input& input = engine.input();
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    ImGui_ImplSDL2_ProcessEvent(&ev);
    if (w.gamepad.handle(ev, input)) continue;
    switch (ev.type) {
      case SDL_QUIT: engine.app().quit(); break;
      case SDL_WINDOWEVENT:
        if (ev.window.event == SDL_WINDOWEVENT_CLOSE) engine.app().quit();
        if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) w.takeWindowSize(engine);
        if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          // Keys released while another window has the focus never reach us: let go of them all.
          for (size_t k = 0; k < static_cast<size_t>(Key::Count); ++k) input.setKeyHeld(static_cast<Key>(k), false);
          w.pointer.cancel();
        }
        break;
      case SDL_KEYDOWN:
        if (auto k = keyFor(ev.key.keysym.sym)) {
          if (!ev.key.repeat) input.pressKey(*k);
          input.setKeyHeld(*k, true);
        }
        break;
      case SDL_KEYUP:
        if (auto k = keyFor(ev.key.keysym.sym)) input.setKeyHeld(*k, false);
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (ev.button.button == SDL_BUTTON_LEFT)
          w.pointer.press(drawnElements(engine), w.canvasPoint(ev.button.x, ev.button.y));
        break;
      case SDL_MOUSEMOTION: w.pointer.move(w.canvasPoint(ev.motion.x, ev.motion.y)); break;
      case SDL_MOUSEBUTTONUP:
        if (ev.button.button == SDL_BUTTON_LEFT)
          w.pointer.release(drawnElements(engine), w.canvasPoint(ev.button.x, ev.button.y));
        break;
      default: break;
    }
  }
}

void Window::draw(Engine& engine, Pixels* capture) {
  if (!impl_) return;
  Impl& w = *impl_;
  SDL_GL_MakeCurrent(w.window, w.gl);
  w.sound.update(engine);

  const std::vector<UIElement*> drawn = drawnElements(engine);
  for (const UIElement* e : drawn)
    if (auto* t = dynamic_cast<const Text*>(e)) w.fonts.require(t->text);
  if (w.fonts.stale()) w.rebuildFonts();

  int fbWidth = 0, fbHeight = 0;
  SDL_GL_GetDrawableSize(w.window, &fbWidth, &fbHeight);
  w.scene.render(engine, fbWidth, fbHeight);

  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  PaintState state;
  state.mapping = w.mapping();
  state.pressed = w.pointer.pressedButton();
  if (SDL_GetMouseFocus() == w.window) {
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    state.pointer = w.canvasPoint(x, y);
  }
  paintUi(*ImGui::GetBackgroundDrawList(), w.fonts.font(), drawn, state);
  paintMinimaps(*ImGui::GetBackgroundDrawList(), engine, state.mapping);
  paintGui(*ImGui::GetBackgroundDrawList(), engine.gui().draws(), state);
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());

  if (capture) {
    capture->width = fbWidth;
    capture->height = fbHeight;
    std::vector<uint8_t> bottomUp(static_cast<size_t>(fbWidth) * static_cast<size_t>(fbHeight) * 4);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, fbWidth, fbHeight, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    const size_t row = static_cast<size_t>(fbWidth) * 4;
    capture->rgba.resize(bottomUp.size());
    for (int y = 0; y < fbHeight; ++y)
      std::memcpy(capture->rgba.data() + row * static_cast<size_t>(y),
                  bottomUp.data() + row * static_cast<size_t>(fbHeight - 1 - y), row);
  }
  SDL_GL_SwapWindow(w.window);

  const double elapsed =
      static_cast<double>(SDL_GetPerformanceCounter() - w.lastPresent) / static_cast<double>(SDL_GetPerformanceFrequency());
  if (elapsed < kFrameSeconds) SDL_Delay(static_cast<Uint32>((kFrameSeconds - elapsed) * 1000));
  w.lastPresent = SDL_GetPerformanceCounter();
}

void Window::close() {
  if (!impl_) return;
  impl_->shutdown();
  impl_.reset();
}

}  // namespace wh::frontend
