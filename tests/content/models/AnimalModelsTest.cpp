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
  const Shape shapes[] = {{Animal::Lion, 1.2f, 1.8f, 1.3f},     {Animal::Zebra, 1.7f, 2.3f, 0.9f},
                          {Animal::Elephant, 2.4f, 3.2f, 0.9f}, {Animal::Horse, 1.9f, 2.5f, 0.9f},
                          {Animal::Bear, 1.2f, 1.7f, 1.3f},     {Animal::Hippo, 1.2f, 1.7f, 1.5f}};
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

namespace {

// The walking animal's parts put back where they sit make the caged animal's model: nothing lost, nothing doubled,
// each leg hanging from its hip down to the ground, the head ahead of its neck, the walker scaled to its height.
TEST(AnimalModelsTest, TheRigsPartsMakeTheWholeAnimalAndMoveAboutTheirJoints) {
  for (Animal a : kAnimals) {
    SCOPED_TRACE(animalName(a));
    const AnimalRig& rig = animalRig(a);
    EXPECT_EQ(&animalRig(a), &rig) << "built once";
    size_t parts = rig.body->vertices.size() + rig.head->vertices.size();
    for (const MeshRef& l : rig.legs) parts += l->vertices.size();
    EXPECT_EQ(parts, animalMesh(a)->vertices.size());
    EXPECT_NEAR(rig.height, mesh::bounds(*animalMesh(a)).second.y, 1e-4f);
    for (size_t i = 0; i < 4; ++i) {
      const auto [lo, hi] = mesh::bounds(*rig.legs[i]);
      EXPECT_NEAR(lo.y, -rig.hips[i].y, 0.02f) << "leg " << i << " reaches the ground from its hip";
      EXPECT_LT(hi.y, 0.3f) << "leg " << i << " hangs from its hip";
      EXPECT_EQ(rig.hips[i].z > 0, i < 2) << "front legs first";
      EXPECT_EQ(rig.hips[i].x > 0, i % 2 == 1) << "left legs first";
    }
    const auto [headLo, headHi] = mesh::bounds(*rig.head);
    EXPECT_GT(headHi.z, 0.3f) << "the head reaches forward of its neck";
    EXPECT_GT(headLo.z, -0.6f) << "and not back over the body";
    const animal::AnimalModel walker = walkerModel(a, 2 * rig.height);
    EXPECT_FLOAT_EQ(walker.scale, 2.0f);
    EXPECT_EQ(walker.body, rig.body);
  }
}

}  // namespace
