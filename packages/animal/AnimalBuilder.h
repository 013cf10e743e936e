#pragma once
// Builds a controllable four-legged animal: a kinematic body with a box collider above its feet, the
// locomotion, and a body, a head that turns and four swinging legs to look at: simple boxes, or the parts of a
// model the caller gives.
#include <array>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/Math.h"
#include "engine/Mesh.h"
#include "packages/animal/AnimalLocomotion.h"

namespace wh::animal {

/// A model drawn instead of the boxes, in parts that move: it changes only what is drawn; the collider and body
/// stay as the walker's sizes make them.
struct AnimalModel {
  MeshRef body;                 ///< torso and tail, feet at y = 0, facing +Z
  MeshRef head;                 ///< head and neck, about `neck`
  Vec3 neck{0};                 ///< where the head turns, in the model's space
  std::array<MeshRef, 4> legs;  ///< front left, front right, back left, back right, each about its hip
  std::array<Vec3, 4> hips;     ///< the hips in the model's space
  float scale = 1;              ///< the whole model is drawn this much larger
};

/// What the builder makes.
struct AnimalSpec {
  std::string name = "Animal";        ///< the object's name
  std::string tag = "animals";        ///< the tag trigger volumes look for
  Vec3 bodySize{0.9f, 0.8f, 1.9f};    ///< torso, metres (x wide, y tall, z long)
  float legLength = 0.8f;             ///< hip to hoof, metres
  Color colour{0.6f, 0.5f, 0.3f, 1};  ///< its coat
  GaitSettings gait;                  ///< its speeds
  std::optional<AnimalModel> model;   ///< drawn instead of the boxes
};

/// Builds the animal with its origin at its feet; the caller places it.
Object& buildAnimal(Engine& e, const AnimalSpec& desc, Object* parent = nullptr);

}  // namespace wh::animal
