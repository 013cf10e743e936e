#pragma once
// Game-facing access to the stored settings of the current engine, as the game's components call it.
#include <string>
#include <string_view>

#include "engine/Engine.h"

namespace wh {

/// The stored settings of the running game (the current engine's store). Keys are views: a literal key costs no
/// string of its own per read.
struct PlayerPrefs {
  static int GetInt(std::string_view key) { return Engine::current().store().getInt(key); }
  static float GetFloat(std::string_view key) { return Engine::current().store().getFloat(key); }
  static std::string GetString(std::string_view key) { return Engine::current().store().getString(key); }
  static bool HasKey(std::string_view key) { return Engine::current().store().hasKey(key); }
  static bool SetInt(std::string_view key, int v) { return Engine::current().store().setInt(key, v); }
  static bool SetFloat(std::string_view key, float v) { return Engine::current().store().setFloat(key, v); }
  static bool SetString(std::string_view key, const std::string& v) {
    return Engine::current().store().setString(key, v);
  }
};

}  // namespace wh
