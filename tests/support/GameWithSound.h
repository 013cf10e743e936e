#pragma once
// The game program in a window on a private X server (Xvfb), its sound written to a file by SDL's disk audio
// driver, and a person's input sent through X with xdotool.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/AudioAnalysis.h"
#include "tests/support/VirtualDisplay.h"

namespace wh::test {

/// Sample rate and layout the game asks SDL for: 44.1 kHz interleaved stereo floats.
inline constexpr int kGameRate = 44100;

/// A private X server with the game's own 800×480 screen.
struct Xvfb : VirtualDisplay {
  Xvfb() : VirtualDisplay("800x480x24") {}
};

/// One run of the game with its sound going to `audio`.
class GameWithSound {
 public:
  /// Starts the game on `display` with `args` (plain words); `extraEnv` entries are "NAME=value".
  GameWithSound(const std::string& display, const std::filesystem::path& audio, const std::vector<std::string>& args,
                const std::vector<std::string>& extraEnv = {})
      : display_(display), audio_(audio) {
    pid_ = fork();
    if (pid_ != 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", audio.c_str(), 1);
    // The GL driver and D-Bus hold memory until the program ends; sanitizer builds must not count that as a leak.
    const char* asan = std::getenv("ASAN_OPTIONS");
    setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":detect_leaks=0").c_str(), 1);
    for (const std::string& e : extraEnv) putenv(const_cast<char*>(e.c_str()));
    silenceChildOutput();
    std::vector<char*> argv{const_cast<char*>(WILDHAUL_BINARY)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(WILDHAUL_BINARY, argv.data());
    _exit(127);
  }
  ~GameWithSound() { stop(); }
  GameWithSound(const GameWithSound&) = delete;
  GameWithSound& operator=(const GameWithSound&) = delete;

  /// Frames of sound written so far.
  size_t frames() const {
    std::error_code ec;
    const auto bytes = std::filesystem::file_size(audio_, ec);
    return ec ? 0 : static_cast<size_t>(bytes / (2 * sizeof(float)));
  }
  /// All the sound so far, mono.
  std::vector<float> sound() const { return readStereoFloatAsMono(audio_); }
  /// Waits until `frames` of sound exist (false if the game ended first or after `timeout` seconds).
  bool waitForFrames(size_t want, double timeout = 60) const {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeout);
    while (frames() < want) {
      if (!running() || std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
  }
  /// Lets `seconds` of sound pass.
  bool listenFor(double seconds) const { return waitForFrames(frames() + static_cast<size_t>(seconds * kGameRate)); }
  /// Runs an xdotool command on the game's display ("mousemove 400 255 click 1", "keydown Up").
  int xdotool(const std::string& command) const {
    return std::system(("DISPLAY=" + display_ + " xdotool " + command + " >/dev/null 2>&1").c_str());
  }
  /// A tap with the mouse at a point of the window (the window fills the 800x480 screen).
  void tap(int x, int y) const { xdotool("mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 1"); }
  /// The game's process id (the same after it starts itself afresh).
  pid_t pid() const { return pid_; }
  bool running() const { return pid_ > 0 && waitpid(pid_, &status_, WNOHANG) == 0; }
  /// Ends the game as closing its window would (SDL turns SIGTERM into a quit); returns its exit status.
  int stop() {
    if (pid_ <= 0) return exit_;
    if (running()) {
      kill(pid_, SIGTERM);
      for (int i = 0; i < 100 && running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
      if (running()) kill(pid_, SIGKILL);
      waitpid(pid_, &status_, 0);
    }
    exit_ = WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
    pid_ = -1;
    return exit_;
  }

 private:
  std::string display_;
  std::filesystem::path audio_;
  pid_t pid_ = -1;
  mutable int status_ = 0;
  int exit_ = -1;
};

/// xdotool is there to type and click.
inline bool haveXdotool() { return std::system("command -v xdotool >/dev/null 2>&1") == 0; }

}  // namespace wh::test
