#pragma once
// Low-poly animals (facing +Z, feet at y = 0) and the transport cages they ride in.
#include <string>

#include "engine/Mesh.h"

namespace wh::models {

/// The animals the levels carry, in the cage list's order (lion 0 ... hippo 5).
enum class Animal { Lion, Zebra, Elephant, Horse, Bear, Hippo };
inline constexpr Animal kAnimals[] = {Animal::Lion, Animal::Zebra, Animal::Elephant, Animal::Horse, Animal::Bear, Animal::Hippo};

/// The animal's name as the game writes it ("lion", "zebra", ...).
std::string animalName(Animal a);
/// The animal at full size (a grown lion stands about 1.2 m at the shoulder).
MeshRef animalMesh(Animal a);
/// A cage 1.6 x 1.4 x 2.2 m centred on the origin, with the animal inside scaled to fit; built once per animal.
MeshRef cageMesh(Animal a);

}  // namespace wh::models
