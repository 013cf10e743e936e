/*
 * Reads the level's bus stops and builds each one as a trigger zone with a boarding scene. The
 * reader fills in defaults and checks ranges; the builder then creates the zone, its markers, a
 * camera, a cutscene with a door track, and passengers, and finally hands them to the zone's
 * subObjective component. Much of this starts hidden. The luggage, arrows and hud of the
 * LevelBuild are read once here, so they must be set before this step runs.
 */
#include "content/levels/stops/BusStops.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "content/Materials.h"
#include "content/levels/LevelBuild.h"
#include "content/levels/LevelParts.h"
#include "engine/Camera.h"
#include "game/play/luggageController.h"
#include "game/play/remove_arrowpointers.h"
#include "game/play/subObjective.h"
#include "game/play/subObjectiveAnimationActivate.h"
#include "packages/cutscene/Cutscene.h"
#include "packages/minimap/MiniMap.h"

namespace wh {

std::vector<BusStopSpec> readBusStops(const LevelReader& r, const nlohmann::json& doc) {
  std::vector<BusStopSpec> out;
  if (!doc.contains("busStops")) return out;
  const auto& list = doc["busStops"];
  if (!list.is_array() || list.size() > 8) r.fail("busStops", "expected a list of at most 8 stops");
  for (size_t i = 0; i < list.size(); ++i) {
    const std::string at = LevelReader::at("busStops", i);
    BusStopSpec s;
    s.zone = r.box(list[i], at, {5, 4, 14});
    // Without its own position the bus is placed 1.2 m above the zone's, and its yaw below falls
    // back to the zone's too.
    s.busPosition = list[i].contains("busPosition") ? r.vec3(list[i]["busPosition"], at + ".busPosition")
                                                    : s.zone.position + Vec3(0, 1.2f, 0);
    s.busYaw = r.numberOr(list[i], "busYaw", at, s.zone.yaw, -360, 360);
    if (list[i].contains("hideInterfaceSeconds"))
      s.hideInterfaceSeconds = r.integer(list[i]["hideInterfaceSeconds"], at + ".hideInterfaceSeconds", 1, 9);
    s.cutsceneSeconds = r.numberOr(list[i], "cutsceneSeconds", at, 8, 1, 30);
    // The cutscene's length must be read before this, as it is the upper limit here: in an 8 s
    // scene, luggage can load at 0 to 8 s. If the key is absent the spec keeps its own default,
    // and buildStop adds a cue only for values of 0 or more.
    if (list[i].contains("loadLuggage"))
      s.loadLuggageAt = r.numberOr(list[i], "loadLuggage", at, 0, 0, s.cutsceneSeconds);
    out.push_back(s);
  }
  return out;
}

namespace {

// Hands back the same object so that the call can wrap a creation in one expression.
Object& hidden(Object& o) {
  o.setActive(false);
  return o;
}

void buildStop(LevelBuild& b, const BusStopSpec& s, int n, Object* arrows) {
  Engine& e = b.e;
  const std::string name = "BusStop " + std::to_string(n);
  Object& zone = levelTrigger(e, nullptr, name, s.zone.position, s.zone.size, s.zone.yaw);
  groundMarking(e, &zone, "StopMarking", {0, 0, 0}, s.zone.size.x, s.zone.size.z, 0,
                material("bus_stop", {0.2f, 0.6f, 1.0f, 0.6f}));
  Object& sign = hidden(levelBox(e, &zone, "StopSign", {s.zone.size.x / 2 + 0.6f, 2.5f, 0}, {0.2f, 1.2f, 1.2f}, 0,
                                 material("sign", {0.1f, 0.3f, 0.9f, 1})));
  Object& cube =
      levelBox(e, &zone, "MarkerCube", {0, 4, 0}, {0.8f, 0.8f, 0.8f}, 0, material("stop_marker", {0.2f, 0.6f, 1, 1}));
  Object& ownMarker = e.createObject("StopProjection", &zone);
  auto& icon = zone.addComponent<minimap::MapItem>();
  icon.color = {0.2f, 0.6f, 1, 1};

  // The boarding scene: a camera beside the stop, the door swinging open, passengers shown for 7 s.
  Object& camera = hidden(e.createObject(name + " camera"));
  camera.addComponent<Camera>().depth = 5;
  const float yaw = glm::radians(s.busYaw);
  // The bus's sideways direction on the ground: yaw 0 gives +X, yaw 90 gives -Z. The camera stands
  // 9 m out along it and the passengers 3 m out, so they are between the camera and the bus.
  const Vec3 side{std::cos(yaw), 0, -std::sin(yaw)};
  camera.transform().setPosition(s.busPosition + side * 9.0f + Vec3(0, 3, 0));
  camera.transform().lookAt(s.busPosition + Vec3(0, 1.5f, 0));
  auto& cut = e.createObject(name + " cutscene").addComponent<cutscene::Cutscene>();
  cut.duration = s.cutsceneSeconds;
  Object& doorTrack = e.createObject(name + " door track");
  auto& door = doorTrack.addComponent<cutscene::ActorTrackGroup>();
  door.trackName = "Door";
  // These times come from the duration, so it must be set first. In an 8 s scene the door turns to
  // -80 degrees by 1 s, holds until 7 s and is back at 8 s.
  door.keys = {{0, {}, {}}, {1.0, {}, {0, -80, 0}}, {cut.duration - 1.0, {}, {0, -80, 0}}, {cut.duration, {}, {}}};
  cut.trackGroups = {&door};
  // The passengers' bags go up onto the roof rack while they board.
  if (s.loadLuggageAt >= 0 && b.luggage)
    cut.cues.push_back({s.loadLuggageAt, [lc = Ref<luggageController>(b.luggage->getComponent<luggageController>())] {
                          if (lc) lc->instantiateLuggageObj();
                        }});
  Object& people = hidden(e.createObject(name + " passengers"));
  for (int i = 0; i < 5; ++i)
    levelBox(e, &people, "Passenger " + std::to_string(i + 1),
             s.busPosition + side * 3.0f + Vec3(0, -0.3f, -3.0f + 1.5f * static_cast<float>(i)), {0.5f, 1.7f, 0.5f}, 0,
             material("passenger", {0.8f, 0.3f + 0.1f * static_cast<float>(i), 0.2f, 1}));
  // The passengers stay hidden at first; this component is given them as its characters and is
  // itself passed to the stop as `script`.
  auto& anim = e.createObject(name + " characters").addComponent<subObjectiveAnimationActivate>();
  anim.animationCharacters = &people;
  anim.setEnabled(false);  // the stop enables it when it completes

  // The stop keeps pointers to the objects made around it, so they have to exist before they are
  // assigned here.
  auto& stop = zone.addComponent<subObjective>();
  stop.parkingSign = &sign;
  stop.upDownCubes = {ObjectRef(&cube)};
  stop.Airport = &cut;
  stop.animationCamera = &camera;
  // The next objective is the destination: its map icon and a beacon over it show once the stop is done (the zone
  // itself waits for the checkpoint chain).
  const Vec3 goal = b.level.destination.position;
  // Each stop gets its own icon and beacon, and all of them mark the level's destination, even
  // when several stops are listed.
  Object& projection = hidden(e.createObject(name + " next map icon"));
  projection.transform().setPosition(goal);
  projection.addComponent<minimap::MapItem>().color = {1, 0.85f, 0.1f, 1};
  auto beaconMat = material("next_objective_beacon", {1, 0.85f, 0.1f, 0.35f});
  beaconMat->emission = true;
  Object& beacon =
      hidden(levelBox(e, nullptr, name + " next objective", goal + Vec3(0, 10, 0), {1.2f, 20, 1.2f}, 0, beaconMat));
  stop.minimap_projection = &projection;
  stop.final_distination = &beacon;
  stop.subObjective_minimap_projection = &ownMarker;
  stop.busDoorAnimationLeft = &doorTrack;
  stop.drivingCanvas = b.hud;
  stop.drivingCanvasDeactivateTime = s.hideInterfaceSeconds;
  // The camera and passengers were placed from this same position and yaw; if one changes alone,
  // the scene no longer frames the bus.
  stop.busPosition = s.busPosition;
  stop.busRotation = {0, s.busYaw, 0};
  stop.script = &anim;
  // A level without guiding arrows gets no remover. Otherwise every stop has one, and they all
  // refer to the same arrows object.
  if (arrows) {
    auto& remover = e.createObject(name + " arrow remover").addComponent<remove_arrowpointers>();
    remover.arrows = arrows;
    remover.aro = &stop;
  }
}

}  // namespace

// Stops are numbered from 1 in file order, and the number goes into object names such as "BusStop
// 1" and "BusStop 1 camera", which keeps them distinct.
void buildBusStops(LevelBuild& b) {
  int n = 0;
  for (const BusStopSpec& s : b.level.busStops) buildStop(b, s, ++n, b.arrows);
}

}  // namespace wh
