// The destinations that are not bays: each ends the level its own way (a held zone, an arrival cutscene after a
// stop, the bus's arrival scene after a parking volume).
#include <cmath>

#include "content/Materials.h"
#include "content/levels/LevelParts.h"
#include "content/levels/destination/DestinationBuilder.h"
#include "content/models/SignModels.h"
#include "content/ui/UiBuilder.h"
#include "engine/Camera.h"
#include "engine/Render.h"
#include "game/mission/FinalDestination1.h"
#include "game/mission/FinalDestinationhilliBus.h"
#include "game/mission/LevelClearCutscene.h"
#include "game/mission/finalParking.h"
#include "game/play/destinationAnimation.h"
#include "packages/cutscene/Cutscene.h"

namespace wh {

namespace {

// Non-owning pointers to the two objects that signAndMarker has just made under the zone, so that
// a builder can hand them to its mission component.
struct ZoneParts {
  Object* sign = nullptr;
  Object* marker = nullptr;
};

// Both boxes are children of the zone, so their positions are local and turn with it. The sign
// stands 0.6 beyond the zone's edge on x: a zone 4 wide puts it at 4 / 2 + 0.6 = 2.6. The marker
// floats 4 above the zone's origin.
ZoneParts signAndMarker(LevelBuild& b, Object& zone) {
  const Vec3 size = b.level.destination.zoneSize;
  Object& sign = levelBox(b.e, &zone, "ParkingSign", {size.x / 2 + 0.6f, 2.5f, 0}, {0.2f, 1.2f, 1.2f}, 0,
                          material("sign", {0.1f, 0.3f, 0.9f, 1}));
  sign.getComponent<Renderer>()->mesh = models::parkingSignMesh(2.5f);  // a sign on its post, not a slab
  sign.setActive(false);
  Object& cube =
      levelBox(b.e, &zone, "MarkerCube", {0, 4, 0}, {0.8f, 0.8f, 0.8f}, 0, material("marker", {1, 0.5f, 0, 1}));
  return {&sign, &cube};
}

// The arrival camera: high behind the spot, looking at it; drawn over the chase camera while it is shown.
Object& arrivalCamera(LevelBuild& b, const char* name) {
  // Works from the final pose in the spec, not from the vehicle, so the view is settled when the
  // level is built. For a spot at the origin with finalYaw 0, front is (0, 0, 1) and side is (1,
  // 0, 0), which puts the camera at (8, 5, 14), on the side the vehicle faces. At 90 degrees front
  // becomes (1, 0, 0) and the camera swings round with it.
  const DestinationSpec& D = b.level.destination;
  Object& cam = b.e.createObject(name);
  cam.addComponent<Camera>().depth = 5;
  const float yaw = glm::radians(D.finalYaw);
  const Vec3 front{std::sin(yaw), 0, std::cos(yaw)};
  const Vec3 side{front.z, 0, -front.x};
  cam.transform().setPosition(D.finalPosition + front * 14.0f + side * 8.0f + Vec3(0, 5, 0));
  // Aims 1.5 above the spot, so the view centres on the vehicle's body and not on the point it
  // stands on.
  cam.transform().lookAt(D.finalPosition + Vec3(0, 1.5f, 0));
  cam.setActive(false);
  return cam;
}

// An arrival cutscene that ends the level when it has played: a slow pan of its camera.
cutscene::Cutscene& arrivalCutscene(LevelBuild& b, Object& camera, const char* name) {
  // The camera must exist before this runs, because it is both the cutscene's camera and the only
  // actor of the pan track. The caller may append further track groups to the returned cutscene.
  auto& cut = b.e.createObject(name).addComponent<cutscene::Cutscene>();
  cut.duration = b.level.destination.cutsceneSeconds;
  cut.camera = &camera;
  auto& pan = b.e.createObject(std::string(name) + " pan").addComponent<cutscene::ActorTrackGroup>();
  pan.trackName = "Camera";
  // The last key sits at the cutscene's own duration, so the pan fills the whole scene: with the
  // default 6 seconds the camera is still moving at second 6, when the cue below fires.
  pan.keys = {{0, {}, {}}, {cut.duration, {0, 1.5f, 0}, {0, 12, 0}}};
  pan.actors = {ObjectRef(&camera)};
  cut.trackGroups = {&pan};
  // The cutscene's last event clears the level through the holder of the level controller.
  auto& clear = cut.gameObject().addComponent<LevelClearCutscene>();
  clear.mainScript = b.g;
  // The cue holds a handle and tests both it and mainScript, so nothing is called if the holder or
  // the controller has gone by the time the scene ends.
  cut.cues.push_back({cut.duration, [holder = Ref<LevelClearCutscene>(&clear)] {
                        if (holder && holder->mainScript) holder->mainScript->LevelClear();
                      }});
  return cut;
}

// Makes an empty object that carries the final position and heading, since the mission components
// take an object as their target and not a pose. Each call creates another one, so call it once
// per destination.
Object& finalSpot(LevelBuild& b) {
  const DestinationSpec& D = b.level.destination;
  Object& spot = b.e.createObject("FinalPosition");
  spot.transform().setPosition(D.finalPosition);
  spot.transform().setEulerAngles({0, D.finalYaw, 0});
  return spot;
}

// The zone's component receives the sign, the marker and the message that goes with reverse
// parking. The message starts hidden under the HUD and is handed over even when reverseParking is
// false.
void buildHold(LevelBuild& b, Object& zone) {
  const ZoneParts parts = signAndMarker(b, zone);
  Object& msg = ui::label(b.e, b.hud, "NoseFirstMessage", "destination.back_in", {250, 140, 300, 40}, 22).gameObject();
  msg.setActive(false);
  auto& z = zone.addComponent<FinalDestination1>();
  z.parkingSign = parts.sign;
  z.upDownCubes = {ObjectRef(parts.marker)};
  z.reverseParking = b.level.destination.reverseParking;
  z.desiredTag = "Player";
  z.gameManagerScript = b.g;
  z.msg = &msg;
}

// Wires the held zone to an arrival: the component gets the spot for the vehicle and the cutscene
// to play. Ending the level is left to the cue that arrivalCutscene adds, so no controller is
// passed here.
void buildStop(LevelBuild& b, Object& zone) {
  const ZoneParts parts = signAndMarker(b, zone);
  Object& camera = arrivalCamera(b, "ArrivalCamera");
  auto& z = zone.addComponent<FinalDestinationhilliBus>();
  z.parkingSign = parts.sign;
  z.upDownCubes = {ObjectRef(parts.marker)};
  z.reverseParking = b.level.destination.reverseParking;
  z.desiredTag = "Player";
  z.isCutsceneRequired = true;
  z.truckFinalPosition = &finalSpot(b);
  z.cutscene = &arrivalCutscene(b, camera, "ArrivalCutscene");
}

void buildParking(LevelBuild& b, Object& zone) {
  Engine& e = b.e;
  const DestinationSpec& D = b.level.destination;
  signAndMarker(b, zone);
  // The bar and its fill share one rectangle, and order 6 over 5 keeps the fill in front. They are
  // siblings under the HUD, so hiding one does not hide the other and both are switched off here.
  Object& back = ui::panel(e, b.hud, "ParkingVolumeBar", {300, 420, 200, 18}, {0, 0, 0, 0.6f}, 5);
  auto& fill = e.createObject("ParkingVolumeFill", b.hud).addComponent<Image>();
  fill.rect = {300, 420, 200, 18};
  fill.color = {0.2f, 0.9f, 0.2f, 1};
  fill.order = 6;
  back.setActive(false);
  fill.gameObject().setActive(false);

  // The arrival scene: shown when the volume's event list runs; its Start puts the bus on the spot.
  Object& arrival = e.createObject("DestinationAnimation");
  // Switched off before destinationAnimation is added below, so that its Start waits until the
  // parking listener activates the object.
  arrival.setActive(false);
  Object& camera = arrivalCamera(b, "DestinationCamera");
  auto& cut = arrivalCutscene(b, camera, "DestinationCutscene");
  Object& left = e.createObject("LeftDoorTrack");
  // The doors turn 80 degrees in opposite directions within 1.2 seconds. These tracks get keys but
  // no actors here; their objects are also passed to the animation component below.
  left.addComponent<cutscene::ActorTrackGroup>().keys = {{0, {}, {}}, {1.2, {}, {0, -80, 0}}};
  Object& right = e.createObject("RightDoorTrack");
  right.addComponent<cutscene::ActorTrackGroup>().keys = {{0, {}, {}}, {1.2, {}, {0, 80, 0}}};
  // Appended, not assigned, because arrivalCutscene has already put the camera pan in this list.
  cut.trackGroups.push_back(left.getComponent<cutscene::ActorTrackGroup>());
  cut.trackGroups.push_back(right.getComponent<cutscene::ActorTrackGroup>());
  Object& people = e.createObject("ArrivalCharacters");
  // Four figures stand in a row 2 apart, at z offsets -3, -1, 1 and 3 from the spot. The offsets
  // are along the world axes, so finalYaw does not turn the row.
  for (int i = 0; i < 4; ++i)
    levelBox(e, &people, "Character " + std::to_string(i + 1),
             D.finalPosition + Vec3(-3.5f, -0.3f, -3.0f + 2.0f * static_cast<float>(i)), {0.5f, 1.7f, 0.5f}, 0,
             material("character", {0.2f + 0.2f * static_cast<float>(i), 0.4f, 0.8f, 1}));
  people.setActive(false);
  auto& anim = arrival.addComponent<destinationAnimation>();
  anim.animationCharaters = &people;
  anim.busPosition = &finalSpot(b);
  anim.destination_cutscene = &cut;
  anim.destinationAnimationCamera = &camera;
  anim.busDoorAnimationLeft = &left;
  anim.busDoorAnimationRight = &right;
  anim.drivingCanvas = b.hud;
  anim.drivingCanvasDeactivateTime = D.hideInterfaceSeconds;

  auto& park = zone.addComponent<finalParking>();
  park.tagToDetect = "Player";
  park.backgroundImage = back.getComponent<Image>();
  park.progressBarImage = &fill;
  park.timeToStay = D.timeToStay;
  // Completing the stay only activates the arrival object; everything that follows hangs on that.
  // The handle is tested first in case the object is gone.
  park.onParkingComplete.addListener([a = ObjectRef(&arrival)] {
    if (a) a->setActive(true);
  });
}

}  // namespace

// The zone is created before the kind is looked at, so each variant adds its component to the same
// sort of volume. A bay gets nothing more here. Without a default case, a compiler can warn when a
// new kind is not handled.
void buildDestinationVariant(LevelBuild& b) {
  Object& zone = destinationZone(b);
  switch (b.level.destination.kind) {
    case DestinationKind::hold: buildHold(b, zone); break;
    case DestinationKind::stop: buildStop(b, zone); break;
    case DestinationKind::parking: buildParking(b, zone); break;
    case DestinationKind::bay: break;
  }
}

}  // namespace wh
