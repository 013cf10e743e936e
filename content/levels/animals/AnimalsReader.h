#pragma once
// The animal part of a level file: the trailer set-up, the walking animal, its release, walks, pen and zoo gates.
#include <optional>
#include <string>
#include <vector>

#include "content/levels/LevelReader.h"

namespace wh {

/// A place and heading on the ground.
struct PlaceSpec {
  Vec3 position{0, 0, 0};
  float yaw = 0;
};

/// Where the truck releases the animal.
struct ReleaseSpec {
  BoxSpec volume;                   ///< the truck stops in it (the release prompt's volume)
  PlaceSpec animalAt;               ///< where the freed animal appears ("Animalposition")
  std::optional<PlaceSpec> dropAt;  ///< set: a drop release (`MoveToDrop`), the animal stands here instead
  bool byRamp = false;              ///< released by the trailer ramp's animation event instead of the prompt
};

/// One zoo gate in a fence, with the volume that opens it (and, for the lion gate, one that closes it).
struct ZooGateSpec {
  std::string kind;  ///< "bear", "lion", "hippo" or "zebra"
  PlaceSpec at;      ///< the gate's middle in its fence line
  float width = 3;   ///< metres of opening
  std::string tagToDetect = "animals";
  BoxSpec openVolume;
  std::optional<BoxSpec> closeVolume;
};

/// The pen's goal volume.
struct PenSpec {
  BoxSpec volume;
  std::string blinkGate;  ///< tag of the pen gate that blinks until the animal is in ("" none)
};

/// The pair of volumes that show and hide the zoo scenery, and the scenery itself.
struct ZooSceneSpec {
  BoxSpec on, off;
  std::vector<BoxSpec> scenery;
};

/// Everything of the `animals` object.
struct AnimalsSpec {
  bool present = false;
  int animalIndex = 0;
  bool startWithAnimalTruck = false;
  bool animalInTruckButLater = false;
  bool ToOpenBack = false;
  std::string kind = "lion";       ///< the walking animal's kind
  std::string tag = "animals";     ///< the walking animal's tag
  bool call = false;               ///< the trailer animal calls every 15 s (`ZebraSound`)
  std::optional<PlaceSpec> start;  ///< the walking animal's start (levels that begin with it)
  std::vector<Vec3> loadPath;      ///< way points from the start to the trailer
  Vec3 loadSize{3.5f, 3, 3};       ///< the loading volume behind the trailer
  std::optional<ReleaseSpec> release;
  std::vector<Vec3> path;  ///< way points from the release to the pen
  std::optional<PenSpec> pen;
  std::vector<ZooGateSpec> gates;
  std::optional<ZooSceneSpec> zoo;
};

/// The kinds of walking animal, in caged-animal order.
const std::vector<std::string>& animalKinds();

/// Reads `animals` (optional); `walks` tells whether the level starts on the animal (then `start` is required).
AnimalsSpec readAnimals(const LevelReader& r, const nlohmann::json& doc, bool walks);

}  // namespace wh
