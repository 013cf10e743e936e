/*
 * Turns the level file's `checkStops` into trigger volumes the vehicle must stand in. The reader
 * yields plain boxes, kept in the level data; the builder later makes one zone per box and hangs
 * its marking, sign and cube under it. The zone's `FinalDestinationCheck` gets the sign and cube,
 * so it must be wired after they exist.
 */
#include "content/levels/stops/CheckStops.h"

#include <nlohmann/json.hpp>

#include "content/Materials.h"
#include "content/levels/LevelBuild.h"
#include "content/levels/LevelParts.h"
#include "game/mission/FinalDestinationCheck.h"
#include "packages/minimap/MiniMap.h"

namespace wh {

std::vector<BoxSpec> readCheckStops(const LevelReader& r, const nlohmann::json& doc) {
  std::vector<BoxSpec> out;
  if (!doc.contains("checkStops")) return out;
  const auto& list = *r.list(doc, "checkStops", "", 1, 8);
  for (size_t i = 0; i < list.size(); ++i) out.push_back(r.box(list[i], LevelReader::at("checkStops", i), {5, 3, 14}));
  return out;
}

void buildCheckStops(LevelBuild& b) {
  int n = 0;
  for (const BoxSpec& s : b.level.checkStops) {
    Engine& e = b.e;
    Object& zone = levelTrigger(e, nullptr, "CheckStop " + std::to_string(++n), s.position, s.size, s.yaw);
    groundMarking(e, &zone, "StopMarking", {0, 0, 0}, s.size.x, s.size.z, 0,
                  material("check_stop", {0.95f, 0.55f, 0.1f, 0.6f}));
    // The sign stands 0.6 outside the volume's side: a zone 5 wide puts it at x = 3.1.
    Object& sign = levelBox(e, &zone, "StopSign", {s.size.x / 2 + 0.6f, 2.5f, 0}, {0.2f, 1.2f, 1.2f}, 0,
                            material("sign", {0.1f, 0.3f, 0.9f, 1}));
    // Hidden at the start; the check holds it as `parkingSign`.
    sign.setActive(false);
    Object& cube = levelBox(e, &zone, "MarkerCube", {0, 4, 0}, {0.8f, 0.8f, 0.8f}, 0,
                            material("check_marker", {0.95f, 0.55f, 0.1f, 1}));
    zone.addComponent<minimap::MapItem>().color = {0.95f, 0.55f, 0.1f, 1};
    auto& z = zone.addComponent<FinalDestinationCheck>();
    z.desiredTag = "Player";
    z.parkingSign = &sign;
    z.upDownCubes = {ObjectRef(&cube)};
  }
}

}  // namespace wh
