#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

/// The collect-the-cubes challenge: four green show the blue cubes, four of each show the objective.
class Arena_CubeControls : public Component {
 public:
  static int green_count;
  static int blue_count;
  ObjectRef blueCubes;
  ObjectRef gameObjective;
  /// Set once both colours are complete; the objective markers watch it.
  bool textDeactivate = false;

  void Start() override;
  void Update() override;
};

/// One cube of the challenge, tagged "green" or "blue": counted once when the vehicle touches it, then gone.
class Level5_Rounds : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;

 private:
  // Destruction waits for the end of the frame; the truck's other bodies may touch the cube meanwhile.
  bool counted_ = false;
};

}  // namespace wh
