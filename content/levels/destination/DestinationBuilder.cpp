/*
 * Builds the place where the level ends and, for a bay, the parking display that goes with it.
 * `destinationZone` makes the hidden zone object, and `buildDestination` hangs the counters, sign
 * and marker under it so that they move and appear with it. The parking bar hangs under the HUD
 * instead and is hidden on its own. Last, everything is handed to one `FinalDestination`
 * component, so `b.hud` and `b.g` must be set before this runs.
 */
#include "content/levels/destination/DestinationBuilder.h"

#include "content/Materials.h"
#include "content/levels/LevelParts.h"
#include "content/models/SignModels.h"
#include "content/ui/UiBuilder.h"
#include "engine/physics/Collider.h"
#include "game/mission/FinalDestination.h"
#include "game/mission/parkingCounter.h"
#include "packages/localization/LocalizedText.h"

namespace wh {

Object& destinationZone(LevelBuild& b) {
  Engine& e = b.e;
  const DestinationSpec& D = b.level.destination;
  Object& zone = e.createObject("Destination");
  zone.setActive(false);  // the checkpoint chain shows it after its last gate
  zone.transform().setPosition(D.position);
  zone.transform().setEulerAngles({0, D.yaw, 0});
  auto& vol = zone.addComponent<BoxCollider>(D.zoneSize);
  vol.setTrigger(true);
  // Lifts the volume by half its height so that it stands on the zone's origin: a height of 4 puts
  // the centre at 2 and the box from 0 to 4.
  vol.setCenter({0, D.zoneSize.y / 2, 0});
  groundMarking(e, &zone, "BayMarking", {0, 0, 0}, D.zoneSize.x, D.zoneSize.z, 0,
                material("bay", {1.0f, 0.85f, 0.1f, 0.6f}));
  b.destination = &zone;
  return zone;
}

void buildDestination(LevelBuild& b) {
  // Leaves before any object is made, so no bay zone is left behind for the other kinds.
  if (b.level.destination.kind != DestinationKind::bay) return buildDestinationVariant(b);
  Engine& e = b.e;
  const DestinationSpec& D = b.level.destination;
  Object& zone = destinationZone(b);
  for (size_t i = 0; i < D.counters.size(); ++i) {
    // The counters are children of the zone, so their positions are offsets from its middle and
    // turn with its yaw.
    Object& c = levelTrigger(e, &zone, "Counter " + std::to_string(i + 1), D.counters[i], D.counterSize, 0);
    c.addComponent<parkingCounter>();
  }
  Object& mid = e.createObject("MidPoint", &zone);
  mid.transform().setLocalPosition({0, 0, 0});
  // Stands 0.6 outside the zone's side: a zone 4 wide puts it at x = 2.6, clear of the parked
  // vehicle.
  Object& sign = levelBox(e, &zone, "ParkingSign", {D.zoneSize.x / 2 + 0.6f, 2.5f, 0}, {0.2f, 1.2f, 1.2f}, 0,
                          material("sign", {0.1f, 0.3f, 0.9f, 1}));
  sign.getComponent<Renderer>()->mesh = models::parkingSignMesh(2.5f);  // a sign on its post, not a slab
  sign.setActive(false);
  Object& cube =
      levelBox(e, &zone, "MarkerCube", {0, 4, 0}, {0.8f, 0.8f, 0.8f}, 0, material("marker", {1, 0.5f, 0, 1}));

  Object& barBack = ui::panel(e, b.hud, "ParkingBar", {300, 420, 200, 18}, {0, 0, 0, 0.6f}, 5);
  auto& fill = e.createObject("ParkingFill", &barBack).addComponent<Image>();
  // Same rectangle as the bar's back, drawn over it by the higher order.
  fill.rect = {300, 420, 200, 18};
  fill.color = {0.2f, 0.9f, 0.2f, 1};
  fill.order = 6;
  // The guide beside the bar: what is still missing in words, and the counters as the driver sees them.
  Text& hint = ui::label(e, &barBack, "ParkingHint", "parking.hold", {250, 392, 300, 26}, 18);
  hint.color = {1, 0.92f, 0.5f, 1};
  const UIRect area{262, 404, 30, 62};
  // The backing leaves a margin of 4 around the area: 30 by 62 at (262, 404) becomes 38 by 70 at
  // (258, 400).
  ui::panel(e, &barBack, "ParkingCorners", {area.x - 4, area.y - 4, area.w + 8, area.h + 8}, {0, 0, 0, 0.6f}, 5);
  std::vector<Ref<Image>> marks;
  // One mark per counter, in the same order, so both lists share an index. They all start in the
  // area's corner.
  for (size_t i = 0; i < D.counters.size(); ++i) {
    auto& mark = e.createObject("CornerMark " + std::to_string(i + 1), &barBack).addComponent<Image>();
    mark.rect = {area.x, area.y, 10, 10};
    mark.order = 7;
    marks.emplace_back(&mark);
  }
  // Hides the fill, hint and marks too, since they are children of the bar.
  barBack.setActive(false);

  auto& fd = zone.addComponent<FinalDestination>();
  fd.parkingHint = hint.gameObject().getComponent<LocalizedText>();
  // `marks` is moved from here and must not be used afterwards.
  fd.cornerMarks = std::move(marks);
  fd.cornerArea = area;
  fd.parkingSign = &sign;
  fd.reverseParking = D.reverseParking;
  fd.upDownCubes = {ObjectRef(&cube)};
  fd.desiredTag = "Player";
  fd.gameManagerScript = b.g;
  fd.parkingEmpty = barBack.getComponent<Image>();
  fd.parkingFill = &fill;
  fd.fill_value = D.fillValue;
  fd.MidPoint = &mid;
  fd.minimumDistance = D.minimumDistance;
}

}  // namespace wh
