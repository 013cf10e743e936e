/*
 * Adapts Window to the abstract GameWindow and exports the factory that creates it, so a program
 * can drive the window through virtual calls alone.
 */
#include "frontend/WindowModule.h"

#include "frontend/Window.h"

namespace wh::frontend {
namespace {

class LoadedWindow final : public GameWindow {
 public:
  bool open(Engine& engine) override {
    WindowOptions options;
    options.chooseGraphics = true;  // the program's window; tests and benchmarks set their quality themselves
    return window_.open(engine, options);
  }
  bool isOpen() const override { return window_.isOpen(); }
  bool noDisplay() const override { return window_.noDisplay(); }
  std::string error() const override { return window_.error(); }
  void pollEvents(Engine& engine) override { window_.pollEvents(engine); }
  void draw(Engine& engine) override { window_.draw(engine); }
  void setInputFeed(InputFeed* feed) override { window_.setInputFeed(feed); }
  void setInputIgnored(bool ignored) override { window_.setInputIgnored(ignored); }
  void setOverlay(Engine* overlay) override { window_.setOverlay(overlay); }
  void setSoundHeld(bool held) override { window_.setSoundHeld(held); }

 private:
  Window window_;
};

}  // namespace
}  // namespace wh::frontend

// C linkage keeps the symbol unmangled, so its spelling must match kCreateWindowSymbol. The caller
// owns the returned object and must delete it while the library is still loaded, because the
// destructor's code lives here.
extern "C" wh::frontend::GameWindow* wildhaul_create_window() { return new wh::frontend::LoadedWindow(); }
