#pragma once
// The levels the build has, as the level report and the level matrix see them: every level file, the vehicles its
// fleet offers, its road length and its countdown.
#include <string>
#include <vector>

#include "content/levels/fleet/Fleet.h"

namespace wh::series {

/// One level of the build.
struct SeriesLevel {
  int number = 0;  ///< build index (the tutorial's is its own)
  std::string name;
  FleetKind fleet = FleetKind::any;
  bool tutorial = false;
  bool bay = false;           ///< it ends in a parking bay (five counters, held 3 s)
  bool reverseBay = false;    ///< ... entered backwards
  bool reverseHold = false;   ///< it ends in a holding zone entered backwards (held 5 s)
  float roadMetres = 0;       ///< the sum of the lengths of its road strips
  int countdown = 0;          ///< seconds on the clock at the start
  std::vector<int> vehicles;  ///< showroom indexes its fleet offers, in showroom order
};

/// Every level file that exists, in level order, the tutorial last. Throws LevelFileError on a bad file.
std::vector<SeriesLevel> levelSeries();

/// "any", "trailer" or "bus".
const char* fleetName(FleetKind kind);

}  // namespace wh::series
