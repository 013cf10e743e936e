#pragma once
// Game-facing access to the stored settings of the current engine, as the game's components call it.
#include <string>

#include "engine/Engine.h"

namespace wh {

/// The stored settings of the running game (the current engine's store).
struct PlayerPrefs {
  static int GetInt(const std::string& key) { return Engine::current().store().getInt(key); }
  static float GetFloat(const std::string& key) { return Engine::current().store().getFloat(key); }
  static std::string GetString(const std::string& key) { return Engine::current().store().getString(key); }
  static bool HasKey(const std::string& key) { return Engine::current().store().hasKey(key); }
  static bool SetInt(const std::string& key, int v) { return Engine::current().store().setInt(key, v); }
  static bool SetFloat(const std::string& key, float v) { return Engine::current().store().setFloat(key, v); }
  static bool SetString(const std::string& key, const std::string& v) {
    return Engine::current().store().setString(key, v);
  }
};

}  // namespace wh
