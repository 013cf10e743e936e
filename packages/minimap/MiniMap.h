#pragma once
// Minimap package: a map that follows a target, shows a player icon, and draws map items (icons of objects).
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/UI.h"

namespace wh::minimap {

/// The minimap view: follows its target; normal or full-screen size.
class MiniMap : public Component {
 public:
  /// The object the map is centred on (the truck, or the animal).
  ObjectRef followTarget;
  /// Icon drawn at the map's centre for the player (a round marker); none: the vehicle's arrow.
  SpriteRef playerIcon;
  /// World metres shown across the map at normal size.
  float mapSize = 120;
  bool rotateWithTarget = true;
  /// The overhead map camera (moved and turned by the game's minimap follower): its heading turns the map, and
  /// it centres the map while there is no follow target.
  ObjectRef mapCamera;

  /// World x/z at the map's centre: the follow target's, else the map camera's, else the origin.
  Vec2 centre() const;
  /// Degrees the map is turned by when it rotates with the target (else 0): the map camera's heading, else the
  /// follow target's.
  float heading() const;

  void setFollowTarget(Object* target) { followTarget = target; }
  void setPlayerIcon(SpriteRef icon) { playerIcon = std::move(icon); }
  /// Full-screen map on / off (off is the normal corner map).
  void setFullScreen(bool on) { fullScreen_ = on; }
  void toggleFullScreen() { fullScreen_ = !fullScreen_; }
  /// Back to the normal (corner) size.
  void setNormalSize() { fullScreen_ = false; }
  bool isFullScreen() const { return fullScreen_; }

 private:
  bool fullScreen_ = false;
};

/// An icon of its object on the minimap; shown while the component is enabled.
class MapItem : public Component {
 public:
  SpriteRef icon;
  Color color{1, 1, 1, 1};
  /// Shows / hides the icon (the component's enabled flag).
  void setShown(bool on) { setEnabled(on); }
  bool shown() const { return enabled() && isActiveAndEnabled(); }
};

}  // namespace wh::minimap
