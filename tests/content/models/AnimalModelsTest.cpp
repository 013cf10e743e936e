#include <gtest/gtest.h>

#include "content/models/AnimalModels.h"
#include "engine/mesh/MeshCheck.h"
#include "engine/mesh/MeshOps.h"

using namespace wh;
using namespace wh::models;

namespace {

// Each animal is a sound mesh standing on the ground, facing +Z, in its own proportions: the elephant stands
// tallest, the hippo and the bear are long and low, the horse and the zebra stand on long legs.
TEST(AnimalModelsTest, AnimalsStandOnTheGroundInTheirOwnProportions) {
  struct Shape {
    Animal animal;
    float minHeight, maxHeight;  // metres
    float minLengthOverHeight;
  };
  const Shape shapes[] = {{Animal::Lion, 1.2f, 1.8f, 1.3f},  {Animal::Zebra, 1.7f, 2.3f, 0.9f},
                          {Animal::Elephant, 2.4f, 3.2f, 0.9f}, {Animal::Horse, 1.9f, 2.5f, 0.9f},
                          {Animal::Bear, 1.2f, 1.7f, 1.3f},  {Animal::Hippo, 1.2f, 1.7f, 1.5f}};
  for (const Shape& s : shapes) {
    SCOPED_TRACE(animalName(s.animal));
    const MeshRef m = animalMesh(s.animal);
    const mesh::MeshReport r = mesh::check(*m);
    EXPECT_TRUE(r.clean()) << r.describe();
    EXPECT_LE(m->vertices.size(), 2500u);
    RecordProperty(animalName(s.animal) + " vertices", static_cast<int>(m->vertices.size()));
    const auto [lo, hi] = mesh::bounds(*m);
    EXPECT_NEAR(lo.y, 0, 1e-3f);
    const float height = hi.y - lo.y, length = hi.z - lo.z;
    EXPECT_GE(height, s.minHeight);
    EXPECT_LE(height, s.maxHeight);
    EXPECT_GE(length / height, s.minLengthOverHeight);
    EXPECT_NEAR(lo.x + hi.x, 0, 0.05f) << "left and right alike";
    // It faces +Z: its eyes are ahead of its middle.
    float eyeZ = 0;
    int eyes = 0;
    for (const MeshVertex& v : m->vertices)
      if (v.color.r < 0.05f) {
        eyeZ += v.position.z;
        ++eyes;
      }
    ASSERT_GT(eyes, 0);
    EXPECT_GT(eyeZ / static_cast<float>(eyes), (lo.z + hi.z) / 2 + 0.3f);
  }
  // The zebra is striped: both black and white faces.
  size_t dark = 0, light = 0;
  for (const MeshVertex& v : animalMesh(Animal::Zebra)->vertices) (v.color.r < 0.2f ? dark : light) += 1;
  EXPECT_GT(dark, 300u);
  EXPECT_GT(light, 300u);
}

// A cage holds its animal: everything inside the 1.6 x 1.4 x 2.2 m box the cage objects have always had.
TEST(AnimalModelsTest, CagesHoldTheirAnimals) {
  for (Animal a : kAnimals) {
    SCOPED_TRACE(animalName(a));
    const MeshRef cage = cageMesh(a);
    EXPECT_TRUE(mesh::check(*cage).clean());
    const auto [lo, hi] = mesh::bounds(*cage);
    EXPECT_TRUE(glm::all(glm::lessThanEqual(hi, Vec3(0.86f, 0.71f, 1.16f))));
    EXPECT_TRUE(glm::all(glm::greaterThanEqual(lo, Vec3(-0.86f, -0.71f, -1.16f))));
    EXPECT_GT(cage->vertices.size(), animalMesh(a)->vertices.size());
    EXPECT_EQ(cageMesh(a), cage) << "built once, shared";
    RecordProperty("cage " + animalName(a) + " vertices", static_cast<int>(cage->vertices.size()));
  }
}

}  // namespace
