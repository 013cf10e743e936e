/*
 * Runs the game's window on SDL, with an OpenGL scene and an ImGui interface drawn over it. The
 * state of an open window sits in one Impl, which exists from a successful open() until close();
 * without it the other calls return early or give defaults. pollEvents() brings the window and the
 * engine's screen to one size, then turns SDL events into InputFeed events, or hands them to an
 * overlay while the game's input is ignored. draw() renders the scene, paints the UI over it,
 * swaps, and then waits for the next frame's time.
 */
#include "frontend/Window.h"

#include <SDL.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>

// Must stand before glcorearb.h, which declares functions such as glReadPixels only when this is
// defined.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <thread>

#include "engine/Engine.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/Focus.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Pointer.h"
#include "frontend/FontAtlas.h"
#include "frontend/FramePacer.h"
#include "frontend/Gamepads.h"
#include "frontend/InsetPainter.h"
#include "frontend/MinimapPainter.h"
#include "frontend/NativeWindowSize.h"
#include "frontend/SceneRenderer.h"
#include "frontend/SdlKeys.h"
#include "frontend/TiltSensor.h"
#include "frontend/UiPainter.h"
#include "frontend/audio/SoundOutput.h"
#include "game/access/AccessSettings.h"
#include "game/controls/KeyConsumers.h"
#include "game/menu/DisplaySettings.h"
#include "game/menu/GraphicsChoice.h"
#include "game/vehicle/ReversingKit.h"
#include "packages/minimap/MiniMap.h"

namespace wh::frontend {

namespace {

using Clock = std::chrono::steady_clock;

double millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Video drivers that show nothing on a screen.
bool isStandIn(const std::string& driver) { return driver == "offscreen" || driver == "dummy" || driver == "evdev"; }

}  // namespace

// What an open window holds. open() fills it step by step and moves it into impl_ at the end, so a
// failure partway can call shutdown() on whatever exists by then; null pointers and false flags
// mark the parts not yet started.
struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext gl = nullptr;
  // These three flags record which parts of ImGui have started, so shutdown() undoes just those.
  bool imgui = false;
  bool imguiSdl = false;
  bool imguiGl = false;
  SceneRenderer scene;
  FontAtlas fonts;
  std::unique_ptr<InputFeed> ownFeed;  // the feed when the program gives none
  InputFeed* feed = nullptr;
  bool inputIgnored = false;
  Engine* overlay = nullptr;  // controls drawn above the game that take the person's input while it is ignored
  Pointer overlayPointer;
  audio::SoundOutput sound;
  Gamepads pads;
  TiltSensor tilt;
  std::array<bool, static_cast<size_t>(Key::Count)> keyboardHeld{};  // keys held on the keyboard itself
  int screenWidth = 0, screenHeight = 0;          // the size last agreed between window and engine screen
  bool fullscreen = false;                        // what the window is now
  int windowedWidth = 800, windowedHeight = 480;  // the size to come back to from full screen
  FramePacer pacer;
  // False skips the waiting in pace(); the swap itself may still wait for the display.
  bool paced = true;
  bool syncAccepted = false;  // the driver took a swap interval of 1 (it may still not wait)
  Clock::duration refresh = std::chrono::nanoseconds(16'666'667);
  Clock::time_point lastShown{};
  FrameTimes times;
  GraphicsChoice graphics;
  // When the last swap returned. lastShown can be later, since pace() moves it past its sleep.
  // Zero means no frame has been shown yet.
  Clock::time_point lastPresented{};

  // After the picture is shown: wait for the next deadline unless the display's sync does the waiting.
  void pace(Engine& engine) {
    const Clock::time_point shown = Clock::now();
    // Runs from the last swap, or from the end of the timer's sleep when there was one.
    const Clock::duration interval = shown - lastShown;
    lastShown = shown;
    if (!paced) return;
    if (!syncAccepted && pacer.deciding()) {
      pacer.observeUnpaced({}, refresh, 1);  // decides for the timer
      engine.log().write("wildhaul: no vertical sync; a 60 Hz timer paces frames");
    }
    // While the pacer is undecided no timer runs: a sleep would mix with the swap's own wait, and
    // the interval would no longer tell whether the display paces the frames.
    if (syncAccepted && pacer.deciding()) {
      pacer.observeUnpaced(interval, refresh);
      if (pacer.deciding()) return;
      engine.log().write(pacer.syncPaces() ? "wildhaul: frames paced by the display's vertical sync"
                                           : "wildhaul: the display does not pace frames; a 60 Hz timer does");
      // Deadlines count from this frame, not from a time before the measuring.
      pacer.reset(shown);
    }
    if (pacer.syncPaces()) return;
    std::this_thread::sleep_until(pacer.next(shown));
    lastShown = Clock::now();
  }

  // The person's mouse and keys to the overlay's controls, through the same hit test as the game's.
  void feedOverlay(const SDL_Event& ev) {
    Engine& o = *overlay;
    switch (ev.type) {
      case SDL_MOUSEBUTTONDOWN:
        if (ev.button.button == SDL_BUTTON_LEFT)
          overlayPointer.press(drawnElements(o), canvasPoint(ev.button.x, ev.button.y));
        break;
      case SDL_MOUSEMOTION: overlayPointer.move(canvasPoint(ev.motion.x, ev.motion.y)); break;
      case SDL_MOUSEBUTTONUP:
        if (ev.button.button == SDL_BUTTON_LEFT)
          overlayPointer.release(drawnElements(o), canvasPoint(ev.button.x, ev.button.y));
        break;
      case SDL_KEYDOWN:
        // Repeats are dropped, so a key held down presses once. Key releases are not passed to the
        // overlay.
        if (auto k = keyFor(ev.key.keysym.sym); k && !ev.key.repeat) o.input().pressKey(*k);
        break;
      default: break;
    }
  }

  // The size taken when the window last changed (read from the display server then, not per call).
  CanvasMapping mapping() const {
    return CanvasMapping::fit(static_cast<float>(screenWidth), static_cast<float>(screenHeight));
  }
  // In a 1600 by 900 window the 800 by 480 canvas has scale 1.875 and offset 50, 0, so the point
  // 800, 450 becomes 400, 240, the middle of the canvas.
  Vec2 canvasPoint(int x, int y) const { return mapping().toCanvas({static_cast<float>(x), static_cast<float>(y)}); }
  // Follows the screen's full-screen flag (set by F11, the settings panel or the stored choice).
  void followFullscreen(Engine& engine) {
    // The engine's flag is the wish and the fullscreen field is the fact; while they agree nothing
    // happens, so this can run at each poll.
    const bool wanted = engine.screen().windowFullscreen;
    if (wanted == fullscreen) return;
    if (SDL_SetWindowFullscreen(window, wanted ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
      engine.log().write(std::string("wildhaul: cannot switch full screen: ") + SDL_GetError());
      // Puts the wish back to the fact; otherwise the next poll would try the switch and log the
      // failure again.
      engine.screen().windowFullscreen = fullscreen;
      return;
    }
    // Set before takeWindowSize(), which would otherwise record the full-screen size as the one to
    // come back to.
    fullscreen = wanted;
    // Asks for the remembered size first, because takeWindowSize() then overwrites it with the
    // size the window really has.
    if (!wanted) SDL_SetWindowSize(window, windowedWidth, windowedHeight);
    takeWindowSize(engine);
  }
  // Makes the window's real size the agreed one. Afterwards the engine's screen holds the same
  // numbers, so a difference found in pollEvents() means the engine's side was changed since.
  void takeWindowSize(Engine& engine) {
    nativeWindowSize(window, screenWidth, screenHeight);
    if (!fullscreen) {
      windowedWidth = screenWidth;
      windowedHeight = screenHeight;
    }
    engine.screen().width = screenWidth;
    engine.screen().height = screenHeight;
  }
  // The old texture goes before the atlas is built anew, and the new one is uploaded after. Call
  // it outside an ImGui frame, since text already laid out refers to places in the old atlas.
  void rebuildFonts() {
    if (imguiGl) ImGui_ImplOpenGL3_DestroyFontsTexture();
    fonts.build(*ImGui::GetIO().Fonts);
    if (imguiGl) ImGui_ImplOpenGL3_CreateFontsTexture();
  }

  // Undoes open() from whatever point it reached, and the order matters. The devices close while
  // SDL still runs, the scene shuts down with its context current, ImGui's backends go before the
  // ImGui context, and the OpenGL context goes before its window. SDL_Quit() comes last.
  void shutdown() {
    tilt.close();
    pads.close();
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

// Returns true with everything running, or false with the reason in error_ and nothing left open.
// noDisplay_ tells a machine without a usable screen from one where the window, OpenGL or the UI
// failed. Missing fonts or gamepads are only logged.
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
  // Builds the message before shutdown(), whose SDL calls could replace the error text.
  auto fail = [&](const std::string& why) {
    error_ = why + (std::strlen(SDL_GetError()) ? std::string(": ") + SDL_GetError() : std::string());
    impl->shutdown();
    return false;
  };
  // SDL reads these attributes when it creates the window and the context, so they are set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  // Runs before the window is made, so that the flag read below can create it in full screen at
  // once.
  restoreFullscreen(engine);
  impl->graphics.start(engine, options.chooseGraphics);
  impl->fullscreen = engine.screen().windowFullscreen;
  // Remembered now because takeWindowSize() records no windowed size while in full screen.
  impl->windowedWidth = options.width;
  impl->windowedHeight = options.height;
  impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                      (impl->fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
  if (!impl->window) return fail("cannot create a window");
  impl->gl = SDL_GL_CreateContext(impl->window);
  if (!impl->gl) return fail("no OpenGL 3.3 core context");
  SDL_GL_MakeCurrent(impl->window, impl->gl);
  // Wait for the display where it can; draw() finds out whether it really does and paces by a timer otherwise.
  impl->syncAccepted = SDL_GL_SetSwapInterval(1) == 0;
  // The rate is in whole Hz: 144 gives 6,944,444 ns a frame. SDL reports 0 for an unknown rate,
  // and then the 60 Hz default stays.
  if (SDL_DisplayMode mode; SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0)
    impl->refresh = std::chrono::nanoseconds(1'000'000'000LL / mode.refresh_rate);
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
  // Built before the OpenGL backend creates its device objects, since that step uploads the atlas
  // as a texture.
  impl->fonts.build(*io.Fonts);
  impl->imguiGl = ImGui_ImplOpenGL3_Init("#version 330 core") && ImGui_ImplOpenGL3_CreateDeviceObjects();
  if (!impl->imguiGl) return fail("the UI cannot draw with this OpenGL");
  if (options.sound) impl->sound.open(engine);

  // The window may not have got the size it asked for; the engine learns the real one before the
  // first frame.
  impl->takeWindowSize(engine);
  engine.app().launchExternal = true;
  if (!impl->pads.open()) engine.log().write(std::string("no gamepad support: ") + SDL_GetError());
  impl->tilt.open(engine);
  impl->ownFeed = std::make_unique<InputFeed>(engine);
  addPadSteps(*impl->ownFeed, engine);
  impl->feed = impl->ownFeed.get();
  // The clocks start after the slow setup, which would otherwise count into the first interval.
  impl->lastShown = Clock::now();
  impl->pacer.reset(impl->lastShown);
  impl_ = std::move(impl);
  return true;
}

void Window::pollEvents(Engine& engine) {
  if (!impl_) return;
  Impl& w = *impl_;
  Screen& screen = engine.screen();
  w.followFullscreen(engine);
  // Sizes are settled before events are read, because pointer positions are mapped to the canvas
  // with them.
  if ((screen.width != w.screenWidth || screen.height != w.screenHeight) && screen.width > 0 && screen.height > 0) {
    // The game set a resolution: a window follows (staying a window whatever the game asked); full screen keeps
    // the display's size.
    if (!w.fullscreen) SDL_SetWindowSize(w.window, screen.width, screen.height);
    // In full screen this puts the display's size back over the game's request, which would
    // otherwise be found as a difference at every poll.
    w.takeWindowSize(engine);
  }
  const Input& input = engine.input();
  InputFeed& feed = *w.feed;
  using K = InputEvent::Kind;
  auto point = [&feed](K kind, Vec2 p) { feed.feed({.kind = kind, .x = p.x, .y = p.y}); };
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    ImGui_ImplSDL2_ProcessEvent(&ev);
    // Quit and window events pass even while input is ignored, so the window can still be closed
    // and resized.
    if (w.inputIgnored && ev.type != SDL_QUIT && ev.type != SDL_WINDOWEVENT) {
      if (w.overlay) w.feedOverlay(ev);
      continue;
    }
    switch (ev.type) {
      case SDL_QUIT: engine.app().quit(); break;
      case SDL_WINDOWEVENT:
        if (ev.window.event == SDL_WINDOWEVENT_CLOSE) engine.app().quit();
        if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) w.takeWindowSize(engine);
        if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          // Keys released while another window has the focus never reach us: let go of them all.
          w.keyboardHeld.fill(false);
          feed.feed({.kind = K::Cancel});
        }
        break;
      case SDL_KEYDOWN:
        if (ev.key.keysym.sym == SDLK_F11 && !ev.key.repeat) {
          toggleFullscreen(engine);
          w.followFullscreen(engine);
        }
        if (auto k = keyFor(ev.key.keysym.sym)) {
          // Fed at once, apart from the held state below: a key pressed and released between two
          // polls is not seen as held there, but this event still arrives.
          if (!ev.key.repeat) feed.feed({.kind = K::Key, .arg = keyName(*k)});
          w.keyboardHeld[static_cast<size_t>(*k)] = true;
        }
        break;
      case SDL_KEYUP:
        if (auto k = keyFor(ev.key.keysym.sym)) w.keyboardHeld[static_cast<size_t>(*k)] = false;
        break;
      // One notch up gives y 1 and so 1 step. A flipped wheel reports the same notch as -1, and
      // the factor -1 turns it back to 1.
      case SDL_MOUSEWHEEL: {
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        // Up (or left on a tilting wheel) goes toward the list's start.
        const float steps =
            static_cast<float>(ev.wheel.y - ev.wheel.x) * (ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
        const Vec2 p = w.canvasPoint(x, y);
        feed.feed({.kind = K::Wheel, .x = p.x, .y = p.y, .z = steps});
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
        if (ev.button.button == SDL_BUTTON_LEFT) point(K::Press, w.canvasPoint(ev.button.x, ev.button.y));
        break;
      case SDL_MOUSEMOTION: point(K::Move, w.canvasPoint(ev.motion.x, ev.motion.y)); break;
      case SDL_MOUSEBUTTONUP:
        if (ev.button.button == SDL_BUTTON_LEFT) point(K::Release, w.canvasPoint(ev.button.x, ev.button.y));
        break;
      default:
        if (!w.tilt.handle(ev)) w.pads.handle(ev, engine, feed);
        break;
    }
  }
  // The sensor keeps just its newest reading, so five sensor events in one poll feed one
  // Acceleration.
  if (const auto reading = w.tilt.takeReading(); reading && !w.inputIgnored)
    feed.feed({.kind = K::Acceleration, .x = reading->x, .y = reading->y, .z = reading->z});
  // A key is held while the keyboard holds it; each change is fed as it happens.
  if (w.inputIgnored) return;
  // Compares states instead of passing on key events, so the array cleared on lost focus also
  // becomes a KeyUp for each key the engine still holds.
  for (size_t k = 0; k < static_cast<size_t>(Key::Count); ++k) {
    const Key key = static_cast<Key>(k);
    const bool held = w.keyboardHeld[k];
    if (held != input.getKey(key)) feed.feed({.kind = held ? K::KeyDown : K::KeyUp, .arg = keyName(key)});
  }
}

// Null goes back to the window's own feed. The window keeps a plain pointer, so a given feed must
// stay alive until it is replaced or the window closes. draw() also reads the pressed button from
// it.
void Window::setInputFeed(InputFeed* feed) {
  if (impl_) impl_->feed = feed ? feed : impl_->ownFeed.get();
}

void Window::setInputIgnored(bool ignored) {
  if (impl_) impl_->inputIgnored = ignored;
}

void Window::setSoundHeld(bool held) {
  if (impl_) impl_->sound.setHeld(held);
}

// Null removes the overlay. It is not owned, and draw() reads it each time, so remove it before
// its engine is destroyed. The gesture is dropped because it may hold a control of the previous
// overlay.
void Window::setOverlay(Engine* overlay) {
  if (!impl_) return;
  impl_->overlay = overlay;
  impl_->overlayPointer.cancel();
}

// Shows one frame and returns after any wait for the next. With `capture`, the finished picture is
// also copied out as RGBA, top row first.
void Window::draw(Engine& engine, Pixels* capture) {
  if (!impl_) return;
  Impl& w = *impl_;
  const Clock::time_point start = Clock::now();
  SDL_GL_MakeCurrent(w.window, w.gl);
  w.sound.update(engine);

  const std::vector<UIElement*> drawn = drawnElements(engine);
  const std::vector<UIElement*> over = w.overlay ? drawnElements(*w.overlay) : std::vector<UIElement*>{};
  // Texts of both the game and the overlay are looked through before drawing, so that a needed
  // font rebuild happens ahead of ImGui::NewFrame().
  for (const auto* list : {&drawn, &over})
    for (const UIElement* e : *list)
      if (auto* t = dynamic_cast<const Text*>(e)) w.fonts.require(t->text);
  if (w.fonts.stale()) w.rebuildFonts();

  const int fbWidth = w.screenWidth, fbHeight = w.screenHeight;
  // The sun's map, then the map's picture, then the view: each is finished by the time a later pass reads it.
  w.scene.gather(engine);
  w.scene.prepare(engine, fbWidth, fbHeight, engine.app().qualityLevel());
  const minimap::MiniMap* mapped = nullptr;
  unsigned mapTexture = 0;
  const std::vector<ShownMap> maps = shownMaps(engine, w.mapping());
  // Just the first shown map gets a picture; paintMinimaps() is given texture 0 for the others.
  if (!maps.empty()) {
    const MapFrame& f = maps.front().frame;
    // Keeps one scale on both axes: a map size of 100 in a 200 by 150 rectangle gives 75. Without
    // a width the view is square.
    const float across = f.rect.w > 0 ? f.mapSize * f.rect.h / f.rect.w : f.mapSize;
    mapTexture =
        w.scene.renderTopView({f.centre, f.heading, f.mapSize, across}, maps.front().width, maps.front().height);
    mapped = maps.front().map;
  }
  // The reversing kit's rear view, through its own camera, shown in its inset under the UI.
  unsigned insetTexture = 0;
  UIRect insetRect{};
  if (const auto* kit = engine.findObjectOfType<ReversingKit>(); kit && kit->insetCamera()) {
    insetRect = kit->insetRect;
    // The picture is rendered at its size in window pixels: an inset 200 wide on the canvas at
    // scale 1.875 is 375 pixels wide.
    const CanvasMapping m = w.mapping();
    insetTexture = w.scene.renderCameraView(*kit->insetCamera(), static_cast<int>(insetRect.w * m.scale),
                                            static_cast<int>(insetRect.h * m.scale));
  }
  w.scene.render();
  const Clock::time_point sceneDone = Clock::now();

  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  // ImGui takes SDL's idea of the size, which a full-screen request without a window manager makes wrong.
  ImGui::GetIO().DisplaySize = ImVec2(static_cast<float>(fbWidth), static_cast<float>(fbHeight));
  // Both fields are set after the SDL backend's NewFrame, which writes them, and before
  // ImGui::NewFrame(), which reads them.
  ImGui::GetIO().DisplayFramebufferScale = ImVec2(1, 1);
  ImGui::NewFrame();
  PaintState state;
  state.mapping = w.mapping();
  state.pressed = w.feed->pointer().pressedButton();
  if (engine.hasStore()) state.textScale = access::textScale(engine.store());
  if (const auto* focus = engine.findObjectOfType<FocusNavigator>()) state.focused = focus->focused();
  // With the mouse elsewhere the pointer stays at -1, -1, outside the canvas, so it lights up no
  // button there.
  if (SDL_GetMouseFocus() == w.window) {
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    state.pointer = w.canvasPoint(x, y);
  }
  // These calls share the background list, so their order is the stacking: rear view, HUD,
  // minimap, then OnGUI pictures. The dialogs that paintUi() puts into the foreground list stay
  // above them all.
  paintInset(*ImGui::GetBackgroundDrawList(), insetTexture, insetRect, state.mapping);
  paintUi(*ImGui::GetBackgroundDrawList(), w.fonts.font(), drawn, state);
  paintMinimaps(*ImGui::GetBackgroundDrawList(), engine, state.mapping,
                [&](const minimap::MiniMap& map) { return &map == mapped ? mapTexture : 0u; });
  paintGui(*ImGui::GetBackgroundDrawList(), engine.gui().draws(), state);
  // Must follow the game's paintUi() in the same ImGui frame: being the second call is what sends
  // the overlay wholly to the foreground list.
  if (!over.empty()) {
    PaintState overState = state;
    overState.pressed = w.overlayPointer.pressedButton();
    // The copied focus belongs to a button of the game, not of the overlay.
    overState.focused = nullptr;
    paintUi(*ImGui::GetBackgroundDrawList(), w.fonts.font(), over, overState);
  }
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  w.scene.finish();

  if (capture) {
    capture->width = fbWidth;
    capture->height = fbHeight;
    std::vector<uint8_t> bottomUp(static_cast<size_t>(fbWidth) * static_cast<size_t>(fbHeight) * 4);
    // Read before the swap, after which the back buffer's content is undefined.
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, fbWidth, fbHeight, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    const size_t row = static_cast<size_t>(fbWidth) * 4;
    capture->rgba.resize(bottomUp.size());
    // OpenGL's first row is the bottom one, so with 480 rows the capture's row 0 comes from row
    // 479.
    for (int y = 0; y < fbHeight; ++y)
      std::memcpy(capture->rgba.data() + row * static_cast<size_t>(y),
                  bottomUp.data() + row * static_cast<size_t>(fbHeight - 1 - y), row);
  }
  const Clock::time_point uiDone = Clock::now();
  SDL_GL_SwapWindow(w.window);
  const Clock::time_point presented = Clock::now();
  // Scene, UI and swap times. A capture counts as UI time, a wait for vertical sync as swap time,
  // and the sleep in pace() is in none of them.
  w.times = {millis(sceneDone - start), millis(uiDone - sceneDone), millis(presented - uiDone)};
  // Measured from swap to swap in seconds, so it includes the game's work and the pacing between
  // frames. The first frame has no earlier one to measure from.
  if (w.lastPresented != Clock::time_point{})
    w.graphics.frameShown(engine, std::chrono::duration<double>(presented - w.lastPresented).count());
  w.lastPresented = presented;
  w.pace(engine);
}

void Window::setPaced(bool paced) {
  if (!impl_) return;
  impl_->paced = paced;
  // Deadlines start afresh, since those from before the change may lie far in the past.
  impl_->pacer.reset(Clock::now());
}

RenderStats Window::sceneStats() const { return impl_ ? impl_->scene.stats() : RenderStats{}; }

// The reference stays valid until close(), and its values change with each draw(). With no window
// it refers to a static default.
const FrameTimes& Window::lastFrame() const {
  static const FrameTimes none;
  return impl_ ? impl_->times : none;
}

// Runs from the destructor and at the start of open(), so a window can be opened again; a second
// call does nothing.
void Window::close() {
  if (!impl_) return;
  impl_->shutdown();
  impl_.reset();
}

}  // namespace wh::frontend
