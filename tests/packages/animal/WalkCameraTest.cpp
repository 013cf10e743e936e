// The walked animal's camera on real Bullet bodies: what the frontend draws (the active camera of highest depth)
// while a chase camera follows a truck, then the animal, then the truck again.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "frontend/CameraView.h"
#include "packages/animal/AnimalBuilder.h"
#include "packages/animal/AnimalLocomotion.h"
#include "packages/animal/WalkCamera.h"
#include "packages/vehicle/ChaseCamera.h"

using namespace wh;
using namespace wh::animal;

namespace {

class WalkView : public ::testing::Test {
 protected:
  Engine engine;
  std::unique_ptr<PhysicsWorld> physics = std::make_unique<PhysicsWorld>(engine);
  Object* lion = nullptr;
  Object* truck = nullptr;
  vehicle::ChaseCamera* chase = nullptr;
  WalkCamera* walk = nullptr;

  Object& solid(const std::string& name, Vec3 pos, Vec3 size) {
    Object& o = engine.createObject(name);
    o.transform().setPosition(pos);
    o.addComponent<BoxCollider>(size);
    return o;
  }
  void SetUp() override {
    solid("Field", {0, -0.5f, 0}, {200, 1, 200});
    AnimalSpec desc;
    desc.bodySize = {0.8f, 0.8f, 1.8f};
    desc.legLength = 0.7f;
    lion = &buildAnimal(engine, desc);
    truck = &solid("Truck", {6, 1.5f, -12}, {2.5f, 3, 8});
    truck->setTag("Player");
    truck->addComponent<Rigidbody>().isKinematic = true;
    // The level's chase camera (depth 0) and the walk camera over it, as the level builds them.
    Object& cam = engine.createObject("Main Camera");
    cam.addComponent<Camera>();
    chase = &cam.addComponent<vehicle::ChaseCamera>();
    chase->setTarget(truck);
    Object& view = engine.createObject("WalkCamera");
    view.addComponent<Camera>().depth = 4;
    view.getComponent<Camera>()->setEnabled(false);
    walk = &view.addComponent<WalkCamera>();
  }
  void run(double s) { engine.runFor(s, 0.02); }
  Vec3 drawnEye() const { return frontend::activeCamera(engine)->transform().position(); }
  // The truck's hand-over as the game does it: the chase camera is turned on the animal, close up.
  void followLion() {
    chase->setTarget(lion);
    chase->distance = 2;
    chase->height = 2;
  }
  // Steps frame by frame, the drawn eye's largest move between two frames.
  float largestStep(double seconds) {
    float most = 0;
    Vec3 last = drawnEye();
    for (double t = 0; t < seconds; t += 0.02) {
      engine.step(0.02);
      most = std::max(most, glm::distance(drawnEye(), last));
      last = drawnEye();
    }
    return most;
  }
};

TEST_F(WalkView, ShowsTheWholeAnimalFromBehindAndAboveAndHandsOverWithoutACut) {
  run(1);
  EXPECT_EQ(frontend::activeCamera(engine), chase->gameObject().getComponent<Camera>()) << "the truck's own view";
  EXPECT_EQ(walk->subject(), nullptr);

  const Vec3 truckEye = drawnEye();
  followLion();
  engine.step(0.02);
  const Vec3 chaseEye = chase->transform().position();
  EXPECT_GT(glm::distance(chaseEye, drawnEye()), 3.0f) << "the chase camera itself cuts to the animal";
  const float step = largestStep(1.5);
  const float moved = glm::distance(truckEye, drawnEye());
  EXPECT_GT(moved, 5.0f);
  EXPECT_LT(step, moved / 12) << "the drawn view moves there over many frames, not in one";
  EXPECT_EQ(walk->subject(), lion);
  EXPECT_FALSE(walk->blending());

  // Settled behind and above the animal, out of its body, looking at it.
  const Vec3 at = lion->transform().position(), eye = drawnEye();
  const Vec3 fwd = lion->transform().forward();
  const auto& body = lion->getComponent<AnimalLocomotion>()->body;
  EXPECT_LT(glm::dot(eye - at, fwd), -(body.halfLength + 1.5f)) << "behind it";
  EXPECT_GT(eye.y, body.height + 0.5f) << "above it";
  const Vec3 look = frontend::activeCamera(engine)->transform().forward();
  EXPECT_GT(glm::dot(glm::normalize(at + Vec3(0, body.height / 2, 0) - eye), look), 0.9f) << "facing it";

  // Back to the truck: a move again, then the truck's chase camera is drawn as it is.
  const Vec3 animalEye = drawnEye();
  chase->setTarget(truck);
  const float back = largestStep(1.5);
  EXPECT_LT(back, glm::distance(animalEye, drawnEye()) / 12);
  EXPECT_EQ(frontend::activeCamera(engine), chase->gameObject().getComponent<Camera>());
  EXPECT_EQ(walk->subject(), nullptr);
}

TEST_F(WalkView, IsPulledInFrontOfAWallBehindTheAnimalAndNeverIntoIt) {
  followLion();
  run(1.5);
  const Vec3 at = lion->transform().position();
  const float open = glm::distance(drawnEye(), at);
  // A wall 2.5 m behind the animal, across the way the camera stands, too high to look over.
  solid("Wall", at - lion->transform().forward() * 2.5f + Vec3(0, 5, 0), {10, 10, 0.3f});
  run(0.5);
  const Vec3 eye = drawnEye();
  EXPECT_LT(glm::distance(eye, at), open - 1.5f) << "pulled in";
  EXPECT_GT(glm::dot(eye - at, -lion->transform().forward()), 0.0f) << "still behind the animal";
  EXPECT_LT(glm::dot(eye - at, -lion->transform().forward()), 2.5f - 0.15f) << "on the animal's side of the wall";
  const auto& body = lion->getComponent<AnimalLocomotion>()->body;
  const bool inside = std::fabs(eye.x - at.x) < body.halfWidth && std::fabs(eye.z - at.z) < body.halfLength &&
                      eye.y - at.y < body.height;
  EXPECT_FALSE(inside) << "never inside the animal";
}

TEST_F(WalkView, LooksOverATreeTrunkBehindTheAnimalInsteadOfClosingIn) {
  followLion();
  run(1.5);
  const Vec3 at = lion->transform().position();
  const float open = glm::distance(drawnEye(), at);
  const Vec3 back = -lion->transform().forward();
  // A trunk 3 m tall right in the line of the view.
  solid("Trunk", at + back * 2.5f + Vec3(0, 1.5f, 0), {0.6f, 3, 0.6f});
  run(2);
  const Vec3 eye = drawnEye();
  EXPECT_GT(glm::distance(eye, at), 0.8f * open) << "the view keeps its distance";
  EXPECT_GT(eye.y, 3.2f) << "over the trunk";
  const auto hit = PhysicsWorld::of(engine)->raycast(eye, glm::normalize(at + Vec3(0, 1, 0) - eye));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, lion) << "nothing between the view and the animal";
}

}  // namespace
