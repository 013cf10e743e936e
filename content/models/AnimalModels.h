#pragma once
// Low-poly animals (facing +Z, feet at y = 0) and the transport cages they ride in.
#include <array>
#include <string>

#include "engine/Mesh.h"
#include "packages/animal/AnimalBuilder.h"

namespace wh::models {

/// The animals the levels carry, in the cage list's order (lion 0 ... hippo 5).
enum class Animal { Lion, Zebra, Elephant, Horse, Bear, Hippo };
inline constexpr Animal kAnimals[] = {Animal::Lion,  Animal::Zebra, Animal::Elephant,
                                      Animal::Horse, Animal::Bear,  Animal::Hippo};

/// The animal's name as the game writes it ("lion", "zebra", ...).
std::string animalName(Animal a);
/// The animal at full size (a grown lion stands about 1.2 m at the shoulder).
MeshRef animalMesh(Animal a);
/// The animal in the parts that move, at full size: the body (and tail), the head (and neck) about its neck
/// point, and the legs front left, front right, back left, back right, each about its hip.
struct AnimalRig {
  MeshRef body, head;
  Vec3 neck{0};
  std::array<MeshRef, 4> legs;
  std::array<Vec3, 4> hips;
  float height = 0;  ///< metres, ground to the top of the head
};
/// The animal's rig, built once per animal.
const AnimalRig& animalRig(Animal a);
/// The animal's rig as the walking animal's model, scaled to stand `height` metres tall.
animal::AnimalModel walkerModel(Animal a, float height);
/// A cage 1.6 x 1.4 x 2.2 m centred on the origin, with the animal inside scaled to fit; built once per animal.
MeshRef cageMesh(Animal a);

}  // namespace wh::models
