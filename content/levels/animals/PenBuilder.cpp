/*
 * Builds the zoo gates, the zoo scenery and the pen's goal from the level's animal spec.
 * `buildPen` makes the gates and scenery first because they don't depend on a pen, then stops if
 * the level has none. Gates and scenery are worked by separate trigger volumes placed in the
 * world, each wired to the tag or objects it acts on. The pen's goal switches the animal's
 * controller off through an event, and a route object ties the way points to that goal.
 */
#include "content/levels/animals/PenBuilder.h"

#include "content/Materials.h"
#include "content/levels/LevelParts.h"
#include "content/props/AnimalRoute.h"
#include "content/props/GateSwing.h"
#include "content/props/PenLooks.h"
#include "engine/physics/Collider.h"
#include "game/mission/LevelClearAnimal.h"
#include "game/mission/ZooGates.h"
#include "game/mission/ZooOffONCube.h"
#include "game/mission/ZooOncube.h"

namespace wh {

namespace {

// Any kind not named here gets the lion's tag, so a new kind needs its own line. The lion's tag is
// written with a small g, unlike the other three.
const char* gateTag(const std::string& kind) {
  if (kind == "bear") return "bearGate";
  if (kind == "hippo") return "hippoGate";
  if (kind == "zebra") return "zebraGate";
  return "liongate";
}

void buildGate(Engine& e, const ZooGateSpec& G) {
  Object& gate = e.createObject(G.kind + " gate");
  gate.setTag(gateTag(G.kind));
  gate.transform().setPosition(G.at.position);
  gate.transform().setEulerAngles({0, G.at.yaw, 0});
  gate.addComponent<Animator>();
  Object& hinge = e.createObject("Hinge", &gate);
  // The hinge sits on one edge of the opening and the leaf is shifted back by half a width. With a
  // width of 3 the hinge is at x = -1.5 and the leaf's middle is 1.5 from it, so the closed leaf
  // spans -1.5 to 1.5.
  hinge.transform().setLocalPosition({-G.width / 2, 0, 0});
  Object& leaf = levelBox(e, &hinge, "Gate Leaf", {G.width / 2, 1.0f, 0}, {G.width, 2.0f, 0.12f}, 0,
                          material("zoo_gate", {0.35f, 0.25f, 0.15f, 1}));
  leaf.addComponent<BoxCollider>(Vec3(G.width, 2.0f, 0.12f));
  dressZooGate(e, gate, leaf, G.width, 2.0f);
  auto& swing = gate.addComponent<GateSwing>();
  swing.opening = {"openzoocage", "FromCloseToOpencage"};
  swing.closing = {"FromOpenToClosecage"};
  // The hinge is handed over as the moving part, not the leaf: the leaf's origin is its middle,
  // and turning it there would spin it on the spot.
  swing.leaf = &hinge;

  // The volumes have no parent, so their positions are world positions and not offsets from the
  // gate.
  auto volume = [&](const char* name, const BoxSpec& s) -> Object& {
    return levelTrigger(e, nullptr, std::string(name) + " " + G.kind, s.position, s.size, s.yaw);
  };
  Object& opener = volume("Gate Opener", G.openVolume);
  // Each kind has its own component type, so one of these four lines applies; a kind without a
  // line would leave the opener without effect.
  if (G.kind == "bear") opener.addComponent<BearGate>().tagToDetect = G.tagToDetect;
  if (G.kind == "lion") opener.addComponent<OpenGate>().tagToDetect = G.tagToDetect;
  if (G.kind == "hippo") opener.addComponent<hippoGate>().tagToDetect = G.tagToDetect;
  if (G.kind == "zebra") opener.addComponent<zebraGate>().tagToDetect = G.tagToDetect;
  if (G.closeVolume) volume("Gate Closer", *G.closeVolume).addComponent<closeGate>().tagToDetect = G.tagToDetect;
}

void buildZooScenery(LevelBuild& b, const ZooSceneSpec& Z) {
  Engine& e = b.e;
  Object& zoo = e.createObject("Zoo");
  const auto walls = material("zoo_scenery", {0.75f, 0.7f, 0.55f, 1});
  for (const BoxSpec& s : Z.scenery) levelBox(e, &zoo, "Zoo Building", s.position, s.size, s.yaw, walls);
  // The gateway over the way in stands from the start: the zoo behind it is what shows as the truck drives through.
  const float across = std::max(Z.on.size.x, Z.on.size.z) + 1;
  // The gateway spans the longer ground side of the entry volume plus 1, turned by 90 degrees when
  // that side is z. A volume of 3 by 10 gives a span of 11 and a quarter turn added to its yaw.
  buildZooEntrance(e, nullptr, {Z.on.position.x, 0, Z.on.position.z},
                   Z.on.yaw + (Z.on.size.x < Z.on.size.z ? 90.0f : 0.0f), across);
  // Hides the buildings together, as they are children of this object. The gateway was made
  // without a parent and stays visible.
  zoo.setActive(false);
  Object& on = levelTrigger(e, nullptr, "Zoo On", Z.on.position, Z.on.size, Z.on.yaw);
  Object& off = levelTrigger(e, nullptr, "Zoo Off", Z.off.position, Z.off.size, Z.off.yaw);
  // Entry and exit get the same three references, so each can switch the other's volume as well as
  // the zoo.
  auto& entry = on.addComponent<ZooOncube>();
  entry.CubeOn = &on;
  entry.CubeOff = &off;
  entry.zoo = &zoo;
  auto& exit = off.addComponent<ZooOffONCube>();
  exit.CubeOn = &on;
  exit.CubeOff = &off;
  exit.zoo = &zoo;
  off.setActive(false);  // armed by the entry, 3 s after the zoo shows
}

}  // namespace

void buildPen(LevelBuild& b) {
  Engine& e = b.e;
  const AnimalsSpec& A = b.level.animals;
  for (const ZooGateSpec& G : A.gates) buildGate(e, G);
  if (A.zoo) buildZooScenery(b, *A.zoo);
  if (!A.pen) return;
  const PenSpec& P = *A.pen;
  Object& goal = levelTrigger(e, nullptr, "Pen", P.volume.position, P.volume.size, P.volume.yaw);
  auto& pen = goal.addComponent<LevelClearAnimal>();
  // Has to be the walking animal's own tag, or its arrival would not be recognised.
  pen.TagToDetect = A.tag;
  pen.isGateToBeOpened = !P.blinkGate.empty();
  pen.tagOfGate = P.blinkGate;
  pen.outlineMaterial = material("gate_outline", {1, 1, 1, 1});
  Ref<GameControllerScript> g = b.g;
  // `front()` on an empty path would be undefined behaviour, so the pen's own position stands in
  // for the first way point.
  furnishPen(e, P.volume.position, P.volume.size, A.path.empty() ? P.volume.position : A.path.front());
  // The reference is captured by value because the listener outlives this function and its locals.
  pen.ontriggerEvent.addListener([g] { g->AnimalController->setActive(false); });
  groundMarking(e, nullptr, "Pen Marking", P.volume.position, P.volume.size.x, P.volume.size.z, P.volume.yaw,
                material("pen_marking", {0.3f, 0.9f, 0.3f, 0.4f}));
  Object& r = e.createObject("Route pen");
  auto& walk = r.addComponent<AnimalRoute>();
  walk.purpose = "pen";
  walk.points = A.path;
  walk.goal = &goal;
}

}  // namespace wh
