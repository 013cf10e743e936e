#pragma once
// The best-run ghost: while a level is driven, the player's vehicle pose is sampled; a cleared run faster than the
// level's kept best replaces it (GhostTrack, a file in the data directory). While the level is driven again, a
// see-through copy of the player's vehicle follows the best run's path at the same time into the drive. The copy
// is renderers only: no collider or body joins the physics world, and nothing of the run (analytics, "Score",
// the random source) is touched. "wildhaul.ghost" in the save turns it off (1) or on (0, the default).
#include <string>

#include <vector>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Render.h"
#include "game/play/GhostTrack.h"

namespace wh {

class GameControllerScript;

class BestRunGhost : public Component {
 public:
  /// The level controller: its state, level number and the player's vehicle.
  Ref<GameControllerScript> controller;
  /// How see-through the ghost is drawn (0 invisible, 1 solid).
  float opacity = 0.4f;
  /// Nearer the drawn camera than `fadeFrom` metres the ghost fades, and is gone at `fadeTo`: a chase camera
  /// passing through it would otherwise see a cab across the view.
  float fadeFrom = 12.0f;
  float fadeTo = 5.0f;

  /// The stored switch: 0 (or absent) on, 1 off.
  static constexpr const char* kSwitchKey = "wildhaul.ghost";
  /// True when the switch in the save shows the ghost.
  static bool enabled();

  /// Samples the player's pose, moves the ghost, and keeps a better cleared run.
  void LateUpdate() override;

  /// The best run read at the start of the drive (empty poses when there is none).
  const GhostTrack& best() const { return best_; }
  /// The ghost's root object, once built.
  Object* ghost() const { return ghost_.get(); }
  /// How see-through the ghost is drawn this frame (its distance from the camera taken in).
  float drawnOpacity() const { return drawnOpacity_; }

 private:
  void begin(GameControllerScript& gc);
  void buildGhost(Object& player);
  void keepIfBetter(GameControllerScript& gc, float clearSeconds);

  double start_ = -1;  ///< game time at which the drive began; -1 before
  bool done_ = false;  ///< the level has ended: nothing more is sampled
  GhostTrack run_;     ///< this drive's samples
  GhostTrack best_;    ///< the kept best run
  ObjectRef ghost_;
  /// A wheel of the ghost: the copied tyre, its pose on the vehicle and its radius; it rolls with the ghost.
  struct GhostWheel {
    ObjectRef part;
    Quat rest;
    float radius;
  };
  void rollWheels(const Vec3& position, const Quat& rotation);
  void fadeNearCamera(const Vec3& position);
  std::vector<GhostWheel> wheels_;
  std::vector<MaterialRef> materials_;  ///< the ghost's own faded copies, faded further near the camera
  float drawnOpacity_ = 0;
  Ref<Camera> camera_;  ///< the drawn camera, looked up again every half second
  double nextCameraLook_ = 0;
  Vec3 lastPosition_{0, 0, 0};
  float rolled_ = 0;  ///< metres the ghost has driven forward, less backward
  bool placed_ = false;
};

}  // namespace wh
