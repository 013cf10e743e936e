#pragma once
// Builds a controllable four-legged animal: a kinematic body with a box collider above its feet, the
// locomotion, and a simple body, head and four swinging legs to look at.
#include <string>

#include "engine/Engine.h"
#include "engine/Math.h"
#include "packages/animal/AnimalLocomotion.h"

namespace wh::animal {

/// What the builder makes.
struct AnimalSpec {
  std::string name = "Animal";  ///< the object's name
  std::string tag = "animals";  ///< the tag trigger volumes look for
  Vec3 bodySize{0.9f, 0.8f, 1.9f};  ///< torso, metres (x wide, y tall, z long)
  float legLength = 0.8f;           ///< hip to hoof, metres
  Color colour{0.6f, 0.5f, 0.3f, 1};  ///< its coat
  GaitSettings gait;  ///< its speeds
};

/// Builds the animal with its origin at its feet; the caller places it.
Object& buildAnimal(Engine& e, const AnimalSpec& desc, Object* parent = nullptr);

}  // namespace wh::animal
