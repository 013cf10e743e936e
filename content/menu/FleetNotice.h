#pragma once
// The showroom's line that says which kind of vehicle the chosen level is driven with (a bus level, a trailer
// level), read from the level's file; hidden for levels any vehicle may drive.
#include <map>

#include "content/levels/fleet/Fleet.h"
#include "engine/Component.h"

namespace wh {

/// Put on a localized label in the showroom; follows the stored "LoadLevel".
class FleetNotice : public Component {
 public:
  void OnEnable() override { refresh(); }
  void Update() override { refresh(); }

  /// The fleet of level `n`: `any` when it has no level file or the file cannot be read.
  FleetKind fleetOf(int n);

 private:
  void refresh();
  std::map<int, FleetKind> known_;  ///< level files are read once per menu visit
  int shownLevel_ = -1;
};

}  // namespace wh
