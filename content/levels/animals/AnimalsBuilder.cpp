#include "content/levels/animals/AnimalsBuilder.h"

#include <map>

#include "content/Materials.h"
#include "content/levels/LevelParts.h"
#include "content/levels/animals/PenBuilder.h"
#include "content/menu/TimedSteps.h"
#include "content/models/AnimalModels.h"
#include "content/props/AnimalRoute.h"
#include "content/props/TrailerLoadZone.h"
#include "content/ui/UiBuilder.h"
#include "engine/Audio.h"
#include "engine/physics/Collider.h"
#include "game/mission/ChangePositionAnimal.h"
#include "game/mission/ZebraSound.h"
#include "game/mission/animalDestroy.h"
#include "game/mission/animalParking.h"
#include "game/mission/scriptForGameobjects.h"
#include "game/mission/truckCubeScript.h"
#include "game/mission/truckToAnimalChange.h"
#include "game/mission/truckparkingAnimation.h"
#include "game/play/Checkpoint.h"
#include "packages/animal/AnimalBuilder.h"
#include "packages/localization/LocalizedText.h"
#include "packages/minimap/MiniMap.h"
#include "packages/vehicle/ChaseCamera.h"

namespace wh {

namespace {

// The walking animal of each kind, in caged-animal order.
animal::AnimalSpec walkerOf(const AnimalsSpec& A) {
  struct Look {
    const char* kind;
    Vec3 body;
    float legs;
    Color colour;
  };
  static constexpr Look kLooks[] = {{"lion", {0.8f, 0.8f, 1.8f}, 0.7f, {0.85f, 0.65f, 0.25f, 1}},
                                    {"zebra", {0.7f, 0.8f, 1.8f}, 0.9f, {0.95f, 0.95f, 0.95f, 1}},
                                    {"elephant", {1.5f, 1.5f, 2.6f}, 1.2f, {0.55f, 0.55f, 0.6f, 1}},
                                    {"horse", {0.7f, 0.8f, 1.9f}, 0.95f, {0.45f, 0.3f, 0.15f, 1}},
                                    {"bear", {0.9f, 0.9f, 1.6f}, 0.6f, {0.35f, 0.22f, 0.12f, 1}},
                                    {"hippo", {1.3f, 1.1f, 2.4f}, 0.5f, {0.55f, 0.45f, 0.5f, 1}}};
  animal::AnimalSpec s;
  for (const Look& l : kLooks)
    if (A.kind == l.kind) {
      s.name = std::string(1, static_cast<char>(l.kind[0] - 'a' + 'A')) + (l.kind + 1);
      s.bodySize = l.body;
      s.legLength = l.legs;
      s.colour = l.colour;
    }
  s.tag = A.tag;
  for (models::Animal kind : models::kAnimals)
    if (models::animalName(kind) == A.kind) s.model = models::walkerModel(kind, s.legLength + s.bodySize.y);
  return s;
}

Object& marker(Engine& e, const std::string& name, const std::string& tag, const PlaceSpec& at) {
  Object& o = e.createObject(name);
  o.setTag(tag);
  o.transform().setPosition(at.position);
  o.transform().setEulerAngles({0, at.yaw, 0});
  return o;
}

// A prompt panel with its one button; the button hides the prompt and then acts.
Image& prompt(Engine& e, const std::string& name, const std::string& button, const std::string& term,
              std::function<void()> act) {
  // Low in the middle: clear of the objective panel, which stays up while a level opens on the animal.
  Object& panel = ui::panel(e, nullptr, name, {250, 318, 300, 76}, kDialog, 30);
  ObjectRef self(&panel);
  ui::button(
      e, &panel, button, term, {270, 331, 260, 50},
      [self, act] {
        self->setActive(false);
        act();
      },
      31);
  panel.setActive(false);
  return *panel.getComponent<Image>();
}

// Guide arrows on the ground along a walk.
void guide(Engine& e, Object& parent, const std::vector<Vec3>& points) {
  const auto arrow = material("walk_guide", {1.0f, 0.8f, 0.1f, 0.8f});
  for (size_t i = 0; i < points.size(); ++i) groundMarking(e, &parent, "Guide Arrow", points[i], 0.6f, 1.0f, 0, arrow);
}

Object& route(Engine& e, const std::string& purpose, const std::vector<Vec3>& points, Object* goal) {
  Object& o = e.createObject("Route " + purpose);
  auto& r = o.addComponent<AnimalRoute>();
  r.purpose = purpose;
  r.points = points;
  r.goal = goal;
  return o;
}

// Levels that start on the animal: the loading volume behind the trailer and the hand-back to the truck.
void buildLoading(LevelBuild& b, scriptForGameobjects& trailer, Object& walker) {
  Engine& e = b.e;
  const AnimalsSpec& A = b.level.animals;
  Ref<GameControllerScript> g = b.g;
  Object& zone = e.createObject("Load Zone");
  auto& placer = zone.addComponent<TrailerLoadZone>();
  placer.controller = g;
  Object& volume = levelTrigger(e, &zone, "Load Volume", {0, A.loadSize.y / 2, 0}, A.loadSize, 0);
  volume.addComponent<animalDestroy>().tagToDetect = A.tag;
  volume.setActive(false);
  placer.volume = &volume;
  groundMarking(e, &zone, "Load Marking", {0, 0, 0}, A.loadSize.x, A.loadSize.z, 0,
                material("load_marking", {0.2f, 0.8f, 1.0f, 0.5f}));
  auto& bridge = e.createObject("Load Side").addComponent<animalParking>();
  Ref<animalParking> parking(&bridge);
  Image& handBack = prompt(e, "LoadPrompt", "LoadAnimal", "animal.load", [parking] { parking->callAnimalEvent(); });
  trailer.parkingImage = &handBack;
  route(e, "load", A.loadPath, &volume);

  // Back to the truck: the animal is in, its controls and camera go, the truck is driven from the control dialog.
  ObjectRef animalObj(&walker), prompt(&handBack.gameObject());
  trailer.onTriggerEvent.addListener([g, animalObj, prompt] {
    GameControllerScript& gc = *g;
    if (Object* a = animalObj.get()) a->setActive(false);
    if (Object* p = prompt.get()) p->setActive(false);
    gc.AnimalController->setActive(false);
    gc.AnimalCamera->setActive(false);
    gc.cameraObj->setActive(true);
    gc.GameCanvas->setActive(true);
    gc.isKinematicOff();
    gc.switchTotruck();
    // The minimap shows the vehicle's arrow again.
    if (auto* map = gc.miniMapScript.get()) map->setPlayerIcon(nullptr);
    gc.controlSelectionFunction();
  });
}

// Levels that release the animal: the release point (led to by the chain), its prompt and the hand-over.
void buildRelease(LevelBuild& b, scriptForGameobjects& trailer, Object& walker) {
  Engine& e = b.e;
  const AnimalsSpec& A = b.level.animals;
  const ReleaseSpec& R = *A.release;
  Ref<GameControllerScript> g = b.g;
  if (!A.start) {
    // Hidden until the release, where it appears (a level that loads it first keeps its start).
    walker.transform().setPosition(R.animalAt.position);
    walker.transform().setEulerAngles({0, R.animalAt.yaw, 0});
  }
  marker(e, "Animal Position", "Animalposition", R.animalAt);
  marker(e, "Idle Animal", "idolAnimals", R.animalAt);

  Object& side = e.createObject("Release Side");
  side.transform().setEulerAngles({0, R.volume.yaw, 0});
  auto& release = side.addComponent<truckToAnimalChange>();
  auto& drop = side.addComponent<ChangePositionAnimal>();
  Ref<ChangePositionAnimal> dropRef(&drop);
  if (R.dropAt) {
    drop.MoveToDrop = true;
    drop.ToDropAt = &marker(e, "Drop Point", "Untagged", *R.dropAt);
  }
  Ref<truckparkingAnimation> ramp;
  if (R.byRamp) ramp = &side.addComponent<truckparkingAnimation>();
  ObjectRef freed(&walker);
  const PlaceSpec at = R.animalAt;
  release.parkingImage = &prompt(e, "ReleasePrompt", "ReleaseAnimal", "animal.release", [dropRef, ramp, freed, at] {
    if (!ramp) {
      dropRef->changeAnimalPosition();
      return;
    }
    // The ramp's animation frees the forest animal where the ramp comes down. Once it is out, another tap would
    // put it back at the ramp mid-walk: it stays where the player walked it.
    if (Object* a = freed.get(); a && a->activeInHierarchy()) {
      debugLog("The animal is already released");
      return;
    }
    if (Object* a = freed.get()) {
      a->transform().setPosition(at.position);
      a->transform().setEulerAngles({0, at.yaw, 0});
    }
    ramp->callAnimalEvent();
  });
  if (ramp) {
    // The ramp's own list empties the cage: the bear in the trailer goes as the free one comes out.
    Ref<scriptForGameobjects> inTrailer(&trailer);
    release.onTriggerEvent.addListener([inTrailer] {
      if (Object* a = inTrailer ? inTrailer->animal.get() : nullptr) a->setActive(false);
    });
  }
  release.onTriggerEvent.addListener([g] {
    GameControllerScript& gc = *g;
    gc.toggleKinematics();  // the truck waits where it stopped
    gc.GameCanvas->setActive(false);
    gc.AnimalController->setActive(true);
    gc.activeanimalText();
    gc.changeImageSource();  // the minimap shows the animal the player now walks
  });

  // The zone the truck stops in; the chain shows it instead of the bay.
  Object& zone = e.createObject("Release Zone");
  zone.setActive(false);
  zone.transform().setPosition(R.volume.position);
  zone.transform().setEulerAngles({0, R.volume.yaw, 0});
  levelTrigger(e, &zone, "Release Volume", {0, R.volume.size.y / 2, 0}, R.volume.size, 0)
      .addComponent<truckCubeScript>();
  groundMarking(e, &zone, "Release Marking", {0, 0, 0}, R.volume.size.x, R.volume.size.z, 0,
                material("release_marking", {1.0f, 0.55f, 0.1f, 0.55f}));
  if (Object* chainObj = e.findWithTag("CheckPointParent"))
    if (auto* chain = chainObj->getComponent<Checkpoint>()) chain->parkingSpot = &zone;
}

}  // namespace

void buildAnimals(LevelBuild& b) {
  const AnimalsSpec& A = b.level.animals;
  if (!A.present) return;
  Engine& e = b.e;
  GameControllerScript& gc = b.gc;
  gc.startWithAnimalTruck = A.startWithAnimalTruck;
  gc.animalInTruckButLater = A.animalInTruckButLater;
  gc.animalIndex = A.animalIndex;

  // The trailer side: the vehicle's cages are children of its "trailerAnimals" carrier in caged-animal order.
  Object& trailerSide = e.createObject("Trailer Side");
  auto& trailer = trailerSide.addComponent<scriptForGameobjects>();
  trailer.animalNumber = A.animalIndex;
  trailer.ToOpenBack = A.ToOpenBack;
  auto& call = e.createObject("Animal Call").addComponent<AudioSource>();
  // The call's clip by the kind's own sound: the lion roars, the elephant trumpets.
  static const std::map<std::string, std::string> kCalls = {
      {"lion", "lion_roar"},    {"zebra", "zebra_call"}, {"elephant", "elephant_trumpet"},
      {"horse", "horse_neigh"}, {"bear", "bear_growl"},  {"hippo", "hippo_grunt"}};
  call.clip = makeClip(kCalls.at(A.kind), 2.5);
  trailer.AnimalSound = &call;
  Object& fade = ui::panel(e, nullptr, "FadeImage", {0, 0, 800, 24}, {0, 0, 0, 0.35f}, 1);
  fade.setActive(false);
  trailer.fadeoutimage = &fade;
  if (A.call) trailerSide.addComponent<ZebraSound>();

  const bool walks = A.start.has_value();
  if (!walks && !A.release) {  // a trailer set-up only (levels that just carry the cage), maybe to a zoo
    buildPen(b);
    return;
  }

  // The walking animal, as the child of the free-animal group the release side looks up.
  Object& forest = e.createObject("Forest Animals");
  forest.setTag("forestAnimal");
  Object& walker = animal::buildAnimal(e, walkerOf(A), &forest);
  gc.animalref = &walker;
  gc.AnimalSpriteMinimap = makeSprite("minimap_" + A.kind);
  if (walks && b.level.mode != LevelMode::onlyTruck) {
    // The level opens on the animal: its icon on the minimap as the map takes it up (2 s in, `minimapAssign`).
    Ref<GameControllerScript> g = b.g;
    Object& icon = e.createObject("Animal Map Icon");
    icon.setActive(false);  // its steps start when it is shown
    icon.addComponent<TimedSteps>().add(2.0, [g] { g->changeImageSource(); });
    icon.setActive(true);
  }
  if (walks) {
    walker.transform().setPosition(A.start->position);
    walker.transform().setEulerAngles({0, A.start->yaw, 0});
    buildLoading(b, trailer, walker);
  }
  // Only a level that opens on the animal shows it at once (the controller itself does so for OnlyAnimal).
  walker.setActive(walks && b.level.mode != LevelMode::onlyTruck);
  if (A.release) {
    // A level of its own release path (one that does not load first): the release side shows its first child.
    if (!walks) {
      Object& path = e.createObject("Walk Path");
      path.setTag("path");
      Object& shown = e.createObject("Walk Guide", &path);
      guide(e, shown, A.path);
      shown.setActive(false);
    }
    buildRelease(b, trailer, walker);
  }
  buildPen(b);
}

}  // namespace wh
