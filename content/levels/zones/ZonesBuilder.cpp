#include "content/levels/zones/ZonesBuilder.h"

#include <array>

#include "content/Materials.h"
#include "content/levels/LevelParts.h"
#include "content/levels/ViewShake.h"
#include "content/levels/effects/FallingFlakes.h"
#include "content/levels/zones/RockslideShake.h"
#include "content/models/AnimalModels.h"
#include "engine/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/mission/Arena_CubeControls.h"
#include "game/mission/PeopleActive.h"
#include "game/mission/cheeringSound.h"
#include "game/mission/loinWalking.h"
#include "game/mission/roadAnimals.h"
#include "game/mission/scriptforCutscene.h"
#include "game/mission/toggleActivation.h"
#include "game/mission/triggerStone.h"
#include "game/mission/weatherEffects.h"
#include "game/mission/zooApproach.h"
#include "game/play/Checkpoint.h"
#include "game/play/textDeactivate.h"
#include "game/vehicle/CameraShake.h"
#include "packages/cutscene/ActorTrackGroup.h"
#include "packages/cutscene/Cutscene.h"

namespace wh {

namespace {

// Zone volumes have no parent, so the level file's positions are world positions.
Object& volumeAt(LevelBuild& b, const std::string& name, const BoxSpec& v) {
  return levelTrigger(b.e, nullptr, name, v.position, v.size, v.yaw);
}

// The arena: its cubes wait inactive until the chain's last checkpoint opens it; the bay waits for the cubes.
void buildArena(LevelBuild& b, const CubeArenaSpec& A) {
  Object& arena = b.e.createObject("CubeArena");
  const MaterialRef green = material("cube_green", {0.15f, 0.85f, 0.25f, 0.9f});
  const MaterialRef blue = material("cube_blue", {0.15f, 0.35f, 0.95f, 0.9f});
  // Each colour under a group of its own, so the clearance gauge of each counts only its cubes.
  Object& greens = b.e.createObject("GreenCubes", &arena);
  Object& blues = b.e.createObject("BlueCubes", &arena);
  auto cube = [&](Object* parent, const std::string& tag, const Vec3& p, const MaterialRef& m, int n) {
    Object& c = levelTrigger(b.e, parent, "Cube " + tag + " " + std::to_string(n), p, Vec3(A.size), 0);
    c.setTag(tag);
    auto& r = c.addComponent<Renderer>();
    r.size = Vec3(A.size);
    r.material = m;
    c.addComponent<Level5_Rounds>();
  };
  for (size_t i = 0; i < A.green.size(); ++i) cube(&greens, "green", A.green[i], green, static_cast<int>(i) + 1);
  for (size_t i = 0; i < A.blue.size(); ++i) cube(&blues, "blue", A.blue[i], blue, static_cast<int>(i) + 1);
  blues.setActive(false);
  arena.setActive(false);

  auto& controls = b.e.createObject("ArenaControls").addComponent<Arena_CubeControls>();
  controls.blueCubes = &blues;
  controls.gameObjective = b.destination;
  // Two exit ramps out of the arena, shown once both colours are collected.
  const MaterialRef ramp = material("arena_ramp", {0.85f, 0.75f, 0.2f, 1});
  Vec3 centre{0, 0, 0};
  for (const Vec3& p : A.green) centre += p / static_cast<float>(A.green.size());
  Object& ramp1 = levelBox(b.e, nullptr, "ExitRamp 1", {centre.x - 6, 0.15f, centre.z}, {3, 0.3f, 8}, 0, ramp);
  Object& ramp2 = levelBox(b.e, nullptr, "ExitRamp 2", {centre.x + 6, 0.15f, centre.z}, {3, 0.3f, 8}, 0, ramp);
  ramp1.setActive(false);
  ramp2.setActive(false);
  auto& reveal = b.e.createObject("ArenaExitReveal").addComponent<textDeactivate>();
  reveal.flags = &controls;
  reveal.cube1 = &ramp1;
  reveal.cube2 = &ramp2;
  if (Object* chainObj = b.e.findWithTag("CheckPointParent"))
    if (auto* chain = chainObj->getComponent<Checkpoint>()) chain->parkingSpot = &arena;
}

Object& crowdAt(LevelBuild& b, const Vec3& at, int n) {
  Object& crowd = b.e.createObject("Crowd " + std::to_string(n));
  crowd.transform().setPosition(at);
  const MaterialRef shirts = material("crowd", {0.9f, 0.5f, 0.2f, 1});
  for (int i = 0; i < 6; ++i) {
    Object& p =
        levelBox(b.e, &crowd, "Fan", {float(i % 3) * 1.2f, 0.9f, float(i / 3) * 1.2f}, {0.5f, 1.8f, 0.5f}, 0, shirts);
    p.getComponent<Renderer>()->shape = Shape::Capsule;
  }
  auto& src = crowd.addComponent<AudioSource>();
  src.clip = makeClip("crowd_cheering", 12);
  src.loop = true;
  src.spatialBlend = 1;
  src.minDistance = 15;
  return crowd;
}

// Each stretch has its own herd beside the road: zebras, elephants, horses, then lions by the zoo.
constexpr models::Animal kHerds[] = {models::Animal::Zebra, models::Animal::Elephant, models::Animal::Horse,
                                     models::Animal::Lion};

// Three animals of a kind standing loosely together.
Object& herd(LevelBuild& b, const std::string& name, const Vec3& at, models::Animal kind) {
  Object& g = b.e.createObject(name);
  g.transform().setPosition(at);
  for (int k = 0; k < 3; ++k) {
    Object& a = b.e.createObject("Animal", &g);
    a.transform().setLocalPosition({float(k) * 3.5f, 0, float(k % 2) * 2.0f});
    a.transform().setLocalEulerAngles({0, 35.0f * float(k) - 30, 0});
    a.addComponent<Renderer>().mesh = models::animalMesh(kind);
  }
  return g;
}

// The four road groups, for the zoo approach to show as well.
std::array<Object*, 4> buildRoadAnimals(LevelBuild& b, const RoadAnimalsSpec& R) {
  ObjectRef groups[4];
  for (int i = 0; i < 4; ++i) {
    Object& g = herd(b, "RoadAnimals " + std::to_string(i + 1), R.groups[static_cast<size_t>(i)], kHerds[i]);
    g.setActive(i == 0);
    groups[i] = &g;
  }
  auto wire = [&](auto& c) {
    c.road_1_animals = groups[0];
    c.road_2_animals = groups[1];
    c.road_3_animals = groups[2];
    c.road_4_animals = groups[3];
  };
  wire(volumeAt(b, "Road1ON", R.volumes[0]).addComponent<road1ON>());
  wire(volumeAt(b, "Road2ON", R.volumes[1]).addComponent<road2ON>());
  wire(volumeAt(b, "Road3ON", R.volumes[2]).addComponent<road3ON>());
  wire(volumeAt(b, "Road4ON", R.volumes[3]).addComponent<road4ON>());
  if (R.off) volumeAt(b, "Road4Off", *R.off).addComponent<road4off>().road_4_animals = groups[3];
  return {groups[0].get(), groups[1].get(), groups[2].get(), groups[3].get()};
}

// The welcome gateway over the road: driving in, its flags run up the masts and its banner drops open under the
// arch; driving out, they come down again. The driver keeps the chase camera: the flags rise in plain view.
void buildWelcomeGate(LevelBuild& b, scriptforCutscene& spot, const Vec3& at, float yaw) {
  Engine& e = b.e;
  Object& gate = e.createObject("WelcomeGate");
  gate.transform().setPosition(at);
  gate.transform().setEulerAngles({0, yaw, 0});
  const MaterialRef stone = material("gate_stone", {0.78f, 0.72f, 0.6f, 1});
  const float half = 9.5f;  // the masts stand clear of a 10 m road and its verges
  for (float x : {-half, half}) levelBox(e, &gate, "GateMast", {x, 4, 0}, {0.8f, 8, 0.8f}, 0, stone);
  levelBox(e, &gate, "GateArch", {0, 8.4f, 0}, {2 * half + 1.6f, 0.9f, 1.0f}, 0, stone);
  std::vector<ObjectRef> flags;
  const MaterialRef cloth[] = {material("flag_green", {0.1f, 0.6f, 0.25f, 1}),
                               material("flag_orange", {0.95f, 0.55f, 0.1f, 1})};
  for (int k = 0; k < 2; ++k) {
    const float x = k == 0 ? -half : half;
    Object& flag =
        levelBox(e, &gate, "GateFlag", {x + (k == 0 ? 1.0f : -1.0f), 1.2f, 0}, {1.6f, 1.0f, 0.05f}, 0, cloth[k]);
    flags.emplace_back(&flag);
  }
  // The banner is rolled up inside the arch until the cutscene lets it down.
  Object& banner = levelBox(e, &gate, "GateBanner", {0, 8.4f, 0.3f}, {12, 2.2f, 0.06f}, 0, cloth[1]);
  auto track = [&](const std::string& name, std::vector<ObjectRef> actors, float rise, double seconds) {
    auto& t = e.createObject(name).addComponent<cutscene::ActorTrackGroup>();
    t.trackName = name;
    t.actors = std::move(actors);
    t.keys = {{0, {0, 0, 0}, {0, 0, 0}}, {seconds, {0, rise, 0}, {0, 0, 0}}};
    return &t;
  };
  auto& in = e.createObject("SpotCutscene").addComponent<cutscene::Cutscene>();
  in.duration = 2.5;
  in.trackGroups = {track("FlagsUp", flags, 6.0f, 2.5), track("BannerDown", {&banner}, -1.8f, 1.5)};
  auto& out = e.createObject("SpotCutsceneClose").addComponent<cutscene::Cutscene>();
  out.duration = 2.5;
  out.trackGroups = {track("FlagsDown", flags, -6.0f, 2.5), track("BannerUp", {&banner}, 1.8f, 1.5)};
  spot.cutscene = &in;
  spot.close = &out;
}

}  // namespace

void buildZones(LevelBuild& b) {
  const ZonesSpec& Z = b.level.zones;
  if (Z.cubes) buildArena(b, *Z.cubes);

  std::vector<Ref<AudioSource>> crowds;
  for (size_t i = 0; i < Z.cheering.size(); ++i) {
    const CheeringSpec& c = Z.cheering[i];
    Object& crowd = crowdAt(b, c.crowd, static_cast<int>(i) + 1);
    crowds.emplace_back(crowd.getComponent<AudioSource>());
    auto& cheer = volumeAt(b, "Cheering " + std::to_string(i + 1), c.volume).addComponent<cheeringSound>();
    cheer.cheering = crowds.back();
    cheer.soundactivate = c.on;
  }
  for (size_t i = 0; i < Z.cheeringOff.size(); ++i) {
    const CheeringOffSpec& c = Z.cheeringOff[i];
    auto& off = volumeAt(b, "CheeringOff " + std::to_string(i + 1), c.volume).addComponent<cheeringSoundOff>();
    off.cube1 = crowds.at(static_cast<size_t>(c.first));
    off.cube2 = crowds.at(static_cast<size_t>(c.second));
  }

  const MaterialRef lamp = material("floodlight", {1, 0.95f, 0.7f, 1});
  for (size_t i = 0; i < Z.blink.size(); ++i) {
    auto& t = b.e.createObject("Blinkers " + std::to_string(i + 1)).addComponent<toggleActivation>();
    t.delay = Z.blink[i].delay;
    for (const Vec3& p : Z.blink[i].lights) {
      Object& l = levelBox(b.e, nullptr, "Floodlight", p, {0.8f, 0.8f, 0.8f}, 0, lamp);
      l.getComponent<Renderer>()->shape = Shape::Sphere;
      l.getComponent<Renderer>()->material->emission = true;
      l.setActive(false);
      t.obj.emplace_back(&l);
    }
  }

  const MaterialRef rock = material("rock", {0.5f, 0.48f, 0.45f, 1});
  // The view shakes as the stones come down (unless the player switched camera shake off).
  CameraShake* rumble = Z.rockslides.empty() ? nullptr : viewShake(b);
  for (size_t i = 0; i < Z.rockslides.size(); ++i) {
    const RockslideSpec& R = Z.rockslides[i];
    Object& volume = volumeAt(b, "Rockslide " + std::to_string(i + 1), R.volume);
    auto& slide = volume.addComponent<triggerStone>();
    if (rumble) volume.addComponent<ShakeOnEnter>().shake = rumble;
    for (const Vec3& p : R.stones) {
      Object& s = levelBox(b.e, nullptr, "SnowStone", p, Vec3(2 * R.radius), 0, rock);
      s.getComponent<Renderer>()->shape = Shape::Sphere;
      s.setTag("obs");  // traffic stops for a fallen stone as for any obstacle
      s.addComponent<SphereCollider>(R.radius);
      auto& rb = s.addComponent<Rigidbody>();
      rb.isKinematic = true;
      rb.mass = 800;
      slide.SnowStone.emplace_back(&s);
    }
  }

  const MaterialRef clothes = material("bystander", {0.3f, 0.3f, 0.6f, 1});
  for (size_t i = 0; i < Z.people.size(); ++i) {
    Object& spot = b.e.createObject("Bystanders " + std::to_string(i + 1));
    spot.transform().setPosition(Z.people[i].position);
    Object& people = b.e.createObject("People", &spot);
    for (int k = 0; k < 4; ++k)
      levelBox(b.e, &people, "Person", {float(k) * 1.1f, 0.9f, 0}, {0.5f, 1.8f, 0.5f}, 0, clothes)
          .getComponent<Renderer>()
          ->shape = Shape::Capsule;
    people.setActive(false);
    auto& pa = spot.addComponent<PeopleActive>();
    pa.people = &people;
    pa.distanceFromGangster = Z.people[i].distance;
  }

  for (size_t i = 0; i < Z.leaves.size(); ++i) {
    Object& leaves = b.e.createObject("FallingLeaves");
    leaves.transform().setPosition(Z.leaves[i].position);
    auto& fall = leaves.addComponent<FallingFlakes>();
    fall.count = 90;
    fall.fallSpeed = 1.2f;
    fall.drift = 1.4f;
    fall.flakeSize = 0.3f;
    fall.seed = 900 + static_cast<uint32_t>(i);
    fall.material = material("leaf", {0.85f, 0.45f, 0.1f, 1});
    leaves.setActive(false);
    volumeAt(b, "LeavesOn", Z.leaves[i]).addComponent<effect_activate>().leaves = &leaves;
  }
  for (size_t i = 0; i < Z.snowEnd.size(); ++i) {
    // It snows from the start, round the vehicle, until the zone where it ends.
    Object& snow = b.e.createObject("Snowfall");
    snow.transform().setPosition(b.level.spawn.position);
    auto& fall = snow.addComponent<FallingFlakes>();
    fall.seed = 700 + static_cast<uint32_t>(i);
    fall.material = material("snowflake", {1, 1, 1, 1});
    fall.material->emission = true;
    volumeAt(b, "SnowOff", Z.snowEnd[i]).addComponent<effect_deactivate>().snow = &snow;
  }
  for (size_t i = 0; i < Z.cutsceneSpots.size(); ++i) {
    auto& spot = volumeAt(b, "CutsceneSpot", Z.cutsceneSpots[i]).addComponent<scriptforCutscene>();
    buildWelcomeGate(b, spot, Z.cutsceneGates[i], Z.cutsceneGateYaws[i]);
  }

  std::array<Object*, 4> roadGroups{};
  if (Z.roadAnimals) roadGroups = buildRoadAnimals(b, *Z.roadAnimals);
  for (const ZooApproachSpec& a : Z.zooApproach) {
    Object& heading = b.e.createObject("ZooHeading");
    heading.transform().setEulerAngles({0, a.heading, 0});
    Object& zoo = levelBox(b.e, nullptr, "ZooScenery", a.zoo, {30, 8, 4}, a.heading,
                           material("zoo_wall", {0.7f, 0.6f, 0.45f, 1}));
    Object& vol = volumeAt(b, a.kind == "city" ? "ExternalCubecity" : "ExternalCubeForest", a.volume);
    ExternalCubeForest* c =
        a.kind == "city" ? &vol.addComponent<ExternalCubecity>() : &vol.addComponent<ExternalCubeForest>();
    if (auto* city = dynamic_cast<ExternalCubecity*>(c)) city->angleCheck = a.angleCheck;
    c->cube1 = &heading;
    c->zoo = &zoo;
    c->tagtodetect = a.tag;
    // The approach shows the road groups if the level has them, else herds of its own by the zoo.
    Object* groups[4] = {};
    for (int i = 0; i < 4; ++i) {
      groups[i] = roadGroups[static_cast<size_t>(i)];
      if (!groups[i]) {
        // A zoo seen from afar shows its animals in front of it.
        groups[i] = &herd(b, "ApproachGroup " + std::to_string(i + 1),
                          a.zoo + Vec3(-16.0f + 9.0f * static_cast<float>(i), 0, -8), kHerds[i]);
        groups[i]->setActive(false);
      }
    }
    c->road_1_animals = groups[0];
    c->road_2_animals = groups[1];
    c->road_3_animals = groups[2];
    c->road_4_animals = groups[3];
  }
  if (Z.lion) {
    // Scaled down so 2 units a frame is a walk, as the opening cutscene plays it.
    Object& stage = b.e.createObject("LionCutscene");
    stage.transform().setPosition(*Z.lion);
    stage.transform().setLocalScale({0.01f, 1, 1});
    // The lion's length lies along the stage's squeezed axis: stretched back by the same factor, it walks in shape.
    Object& lion = b.e.createObject("Lion", &stage);
    lion.transform().setLocalEulerAngles({0, 90, 0});
    lion.transform().setLocalScale({1, 1, 100});
    lion.addComponent<Renderer>().mesh = models::animalMesh(models::Animal::Lion);
    lion.addComponent<loinWalking>();
  }
}

}  // namespace wh
