// A gamepad for the game in a test window, where no real pad exists: preloaded into the game's process, it waits
// for the game to start SDL's game-controller part, plugs in SDL's virtual controller and then works it as the
// lines appended to the file in WILDHAUL_TEST_PAD say: "button NAME 0|1", "axis NAME VALUE" (-32768..32767).
// Names are SDL's ("a", "start", "dpup", "leftx", "righttrigger").
#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

std::atomic<bool> stopping{false};
std::thread worker;

void work(std::string file) {
  using namespace std::chrono_literals;
  while (!stopping && SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) std::this_thread::sleep_for(20ms);
  if (stopping) return;
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                              SDL_CONTROLLER_BUTTON_MAX, 0);
  SDL_Joystick* pad = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
  if (!pad) return;
  size_t done = 0;  // lines carried out so far
  while (!stopping) {
    std::ifstream in(file);
    std::string line;
    for (size_t n = 0; std::getline(in, line); ++n) {
      if (n < done || in.eof()) continue;  // a line still being written has no newline yet
      done = n + 1;
      std::istringstream words(line);
      std::string what, name;
      int value = 0;
      words >> what >> name >> value;
      if (what == "button")
        SDL_JoystickSetVirtualButton(pad, SDL_GameControllerGetButtonFromString(name.c_str()), value ? 1 : 0);
      if (what == "axis")
        SDL_JoystickSetVirtualAxis(pad, SDL_GameControllerGetAxisFromString(name.c_str()), static_cast<Sint16>(value));
    }
    std::this_thread::sleep_for(10ms);
  }
}

__attribute__((constructor)) void start() {
  if (const char* file = std::getenv("WILDHAUL_TEST_PAD"); file && *file) worker = std::thread(work, std::string(file));
}

__attribute__((destructor)) void finish() {
  stopping = true;
  if (worker.joinable()) worker.join();
}

}  // namespace
