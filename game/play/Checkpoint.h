#pragma once
#include <vector>

#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/UI.h"

namespace wh {

/// The checkpoint chain: its children in order, one visible at a time; the last one opens the parking spot.
class Checkpoint : public Component {
 public:
  bool toggleWaypoint = false;
  std::vector<ObjectRef> CPArray;
  ObjectRef CP_Parent;
  int CPIndex = 0;
  ObjectRef parkingSpot;
  Ref<Text> percentageText;
  float totalChild = 0;
  float remainingChild = 0;
  int percentage = 0;
  ObjectRef extraTimeText;
  Ref<AudioSource> checkPointSound;

  /// Checkpoints cleared since the program started, across levels.
  static inline int checkpointsCleared = 0;

  Checkpoint();
  void Start() override;
  void firstCheckPoint();
  void ChangeCheckpoint();
  void fillBar();
  void extraTimeTextDisable();

 private:
  void clearCurrent(bool chime);
  void showCurrent();
  void setMapItem(int index, bool shown);
};

}  // namespace wh
