#pragma once
// Keys and axes as the game reads them; the frontend, a script or the autopilot feeds them.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace wh {

/// Keys the game knows about.
enum class Key { Escape, Space, Return, Up, Down, Left, Right, W, A, S, D, H, L, C, E, P, F1, F2, V, T, Count };

/// Key from its script name ("escape", "space", "w"...), or nothing.
std::optional<Key> keyFromName(std::string_view name);
/// Script name of a key.
const char* keyName(Key k);

/// Input state of the current frame.
class Input {
 public:
  /// True in the frame in which the key went down.
  bool getKeyDown(Key k) const { return down_[static_cast<size_t>(k)]; }
  /// True while the key is held.
  bool getKey(Key k) const { return held_[static_cast<size_t>(k)]; }
  /// Named axis in -1..1 ("Horizontal", "Vertical", "Tilt", "Wheel"); 0 when never set.
  float getAxis(const std::string& name) const;

  /// Feeding side: the key goes down in the next frame that runs.
  void pressKey(Key k);
  void setKeyHeld(Key k, bool held);
  void setAxis(const std::string& name, float value);

  /// Engine: start of a frame makes queued presses visible; end of a frame clears them.
  void beginFrame();
  void endFrame();

 private:
  static constexpr size_t N = static_cast<size_t>(Key::Count);
  std::array<bool, N> queued_{}, down_{}, held_{};
  std::unordered_map<std::string, float> axes_;
};

}  // namespace wh
