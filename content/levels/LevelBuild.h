#pragma once
// What the level's builders share while a level scene is built: each builder reads its part of the level file
// and fills in the controller's fields; the objects later builders hang things on are kept here.
#include "content/levels/LevelData.h"
#include "engine/Engine.h"
#include "engine/Handle.h"
#include "game/play/GameControllerScript.h"

namespace wh {

class CameraShake;

/// The state one level scene's builders share, filled in the order LevelScene.cpp runs them.
struct LevelBuild {
  Engine& e;                      ///< the engine the scene is built into
  const LevelData& level;         ///< the checked level file
  GameControllerScript& gc;       ///< the level controller (its object inactive until the end)
  Ref<GameControllerScript> g;    ///< `gc` as the buttons' callbacks hold it
  Object* hud = nullptr;          ///< the driving interface canvas (set by the HUD builder)
  Object* map = nullptr;          ///< the minimap panel on the HUD (set by the HUD builder)
  Object* destination = nullptr;  ///< the bay's zone (set by the destination builder)
  Object* arrows = nullptr;       ///< the guide arrows' parent (set by the markers builder)
  Object* chain = nullptr;        ///< the checkpoint chain, its gates as children (set by the checkpoint builder)
  Object* luggage = nullptr;      ///< the luggage controller's object (set by the luggage builder)
  CameraShake* shake = nullptr;   ///< the view's shake on the chase camera (made by viewShake when first needed)
};

}  // namespace wh
