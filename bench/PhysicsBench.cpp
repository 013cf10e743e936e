// Cost of one engine frame with a truck driving on a plane, against Bullet stepping the same bodies on its own.
// BM_FrameVsBulletStep times both alternately in one run and reports their ratio.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <memory>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/TruckBuilder.h"

using namespace wh;
using namespace wh::vehicle;

namespace {

// Seconds per step in both scenes, so 50 steps make one second of simulated time.
constexpr double kStep = 0.02;

// The game's way: an engine with a physics world, a ground plane and a truck from the package's builder.
struct EngineScene {
  // The world is built from the engine, so the engine is declared first; members are destroyed in
  // reverse order, so the world goes before it.
  Engine engine;
  PhysicsWorld world{engine};
  CarController* car = nullptr;
  int frame = 0;
  EngineScene() {
    engine.createObject("Ground").addComponent<PlaneCollider>();
    Object& truck = buildTruck(engine, TruckSpec{});
    truck.transform().setPosition({0, 0.6f, 0});
    car = truck.getComponent<CarController>();
    car->startEngine();
    car->readControls = false;
    // One simulated second passes before timing starts, matching the 50 warm-up steps in
    // BulletScene.
    engine.runFor(1.0);
  }
  // The integer division gives blocks of 200 frames, 4 s each: frames 0 to 199 steer left, 200 to
  // 399 run straight, 400 steers left again. BulletScene counts the same way, so both trucks turn
  // in the same frames.
  void frameStep() {
    // Drive in wide circles so the run never leaves the neighbourhood.
    car->input = {.gas = true, .left = (frame++ / 200) % 2 == 0};
    engine.step(kStep);
  }
};

// Wheel rays that skip the chassis, as the package's caster does, so both sides cast the same rays.
struct SkipChassisCaster : btVehicleRaycaster {
  btCollisionWorld& world;
  const btCollisionObject* chassis;
  SkipChassisCaster(btCollisionWorld& w, const btCollisionObject* c) : world(w), chassis(c) {}
  // The vehicle calls this for its wheels; a null result means the wheel has no ground under it.
  void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
    struct Cb : btCollisionWorld::ClosestRayResultCallback {
      const btCollisionObject* skip = nullptr;
      Cb(const btVector3& a, const btVector3& b) : ClosestRayResultCallback(a, b) {}
      // The filter runs before the exact ray test. Without it a wheel ray could hit the truck's
      // own chassis and take it for ground.
      bool needsCollision(btBroadphaseProxy* p) const override {
        return p->m_clientObject != skip && ClosestRayResultCallback::needsCollision(p);
      }
    } cb(from, to);
    cb.skip = chassis;
    world.rayTest(from, to, cb);
    if (!cb.hasHit()) return nullptr;
    result.m_hitPointInWorld = cb.m_hitPointWorld;
    result.m_hitNormalInWorld = cb.m_hitNormalWorld.normalized();
    result.m_distFraction = cb.m_closestHitFraction;
    return const_cast<btRigidBody*>(btRigidBody::upcast(cb.m_collisionObject));
  }
};

// The same bodies in bare Bullet: a plane, the chassis box and a raycast vehicle with the truck's wheels.
struct BulletScene {
  // The world keeps plain pointers to these four parts, so they are declared before it and outlive
  // it.
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  btStaticPlaneShape planeShape{btVector3(0, 1, 0), 0};
  std::unique_ptr<btRigidBody> plane;
  btCompoundShape chassisShape;
  std::unique_ptr<btBoxShape> box;
  std::unique_ptr<btRigidBody> chassis;
  std::unique_ptr<SkipChassisCaster> caster;
  std::unique_ptr<btRaycastVehicle> vehicle;
  int frame = 0;

  BulletScene() {
    const TruckSpec plan;
    world.setGravity(btVector3(0, -9.81f, 0));
    // Mass 0 makes the body static in Bullet, so it needs no inertia.
    plane = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, &planeShape));
    world.addRigidBody(plane.get());
    const Vec3 com = plan.centerOfMass;
    // Bullet boxes take half extents, hence the 0.5.
    box = std::make_unique<btBoxShape>(btVector3(plan.bodySize.x, plan.bodySize.y, plan.bodySize.z) * 0.5f);
    // A Bullet body's origin is its centre of mass, so the box is shifted inside a compound shape
    // instead of being centred on the body.
    const Vec3 off = plan.bodyCenter - com;
    chassisShape.addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(off.x, off.y, off.z)), box.get());
    btVector3 inertia;
    chassisShape.calculateLocalInertia(plan.mass, inertia);
    chassis = std::make_unique<btRigidBody>(
        btRigidBody::btRigidBodyConstructionInfo(plan.mass, nullptr, &chassisShape, inertia));
    // Adding the centre of mass puts the truck's own origin at height 0.6, as in EngineScene.
    chassis->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(com.x, 0.6f + com.y, com.z)));
    // A sleeping chassis would make the steps cheaper and spoil the comparison.
    chassis->setActivationState(DISABLE_DEACTIVATION);
    world.addRigidBody(chassis.get());
    caster = std::make_unique<SkipChassisCaster>(world, chassis.get());
    btRaycastVehicle::btVehicleTuning tuning;
    vehicle = std::make_unique<btRaycastVehicle>(tuning, chassis.get(), caster.get());
    // Axis indices: X is right, Y is up, Z is forward.
    vehicle->setCoordinateSystem(0, 1, 2);
    const Suspension& s = plan.suspension;
    for (const WheelSpec& w : plan.wheels) {
      // The ray starts at the top of the suspension, so the mount lies one rest length above the
      // wheel, relative to the centre of mass. With wheel height 0.5, rest length 0.3 and centre
      // height 0.9, y is -0.1.
      const Vec3 mount = w.position + Vec3(0, s.restLength, 0) - com;
      btWheelInfo& info = vehicle->addWheel(btVector3(mount.x, mount.y, mount.z), btVector3(0, -1, 0),
                                            btVector3(-1, 0, 0), s.restLength, w.radius, tuning, w.steer);
      info.m_suspensionStiffness = s.stiffness;
      info.m_wheelsDampingCompression = 1.3f;
      info.m_wheelsDampingRelaxation = 2.2f;
      // The limit is a sixth of the truck's weight times the load factor: 6000 kg gives 9810 N
      // before the factor.
      info.m_maxSuspensionForce = s.maxLoadFactor * plan.mass * 9.81f / 6;
      // Bullet wants centimetres here, so 0.3 m becomes 30.
      info.m_maxSuspensionTravelCm = s.maxTravel * 100;
      info.m_frictionSlip = s.frictionSlip;
      info.m_rollInfluence = s.rollInfluence;
    }
    // As an action, the vehicle is updated inside each world step, with no separate call.
    world.addAction(vehicle.get());
    for (int i = 0; i < 50; ++i) world.stepSimulation(kStep, 1, kStep);
  }
  // The bodies and the vehicle are declared after the world and so die before it; they must be
  // taken out first or the world would hold dangling pointers.
  ~BulletScene() {
    world.removeAction(vehicle.get());
    world.removeRigidBody(chassis.get());
    world.removeRigidBody(plane.get());
  }
  void frameStep() {
    const bool left = (frame++ / 200) % 2 == 0;
    for (int i = 0; i < vehicle->getNumWheels(); ++i) {
      // This flag is the steer value passed to addWheel, so steered wheels turn and the others
      // drive, each with 4000 N.
      const bool front = vehicle->getWheelInfo(i).m_bIsFrontWheel;
      vehicle->applyEngineForce(front ? 0 : 16000.0f / 4, i);
      if (front) vehicle->setSteeringValue(left ? -0.4f : 0.0f, i);
    }
    world.stepSimulation(kStep, 1, kStep);
  }
};

void BM_EngineFrameTruck(benchmark::State& state) {
  EngineScene scene;
  for (auto _ : state) scene.frameStep();
}
BENCHMARK(BM_EngineFrameTruck);

void BM_BulletStepTruck(benchmark::State& state) {
  BulletScene scene;
  for (auto _ : state) scene.frameStep();
}
BENCHMARK(BM_BulletStepTruck);

// Both in one run, interleaved in batches so both see the same machine state; "ratio" = engine / Bullet.
void BM_FrameVsBulletStep(benchmark::State& state) {
  EngineScene engineScene;
  BulletScene bulletScene;
  using Clock = std::chrono::steady_clock;
  Clock::duration engineTime{}, bulletTime{};
  int64_t frames = 0;
  // Batches keep clock reads rare beside the work measured, yet short enough for both sides to
  // meet similar conditions.
  constexpr int kBatch = 50;
  for (auto _ : state) {
    auto t0 = Clock::now();
    for (int i = 0; i < kBatch; ++i) engineScene.frameStep();
    auto t1 = Clock::now();
    for (int i = 0; i < kBatch; ++i) bulletScene.frameStep();
    auto t2 = Clock::now();
    engineTime += t1 - t0;
    bulletTime += t2 - t1;
    frames += kBatch;
  }
  // Total time over frames per side: 20 ms over 500 frames is 40 us.
  const double engineUs = std::chrono::duration<double, std::micro>(engineTime).count() / static_cast<double>(frames);
  const double bulletUs = std::chrono::duration<double, std::micro>(bulletTime).count() / static_cast<double>(frames);
  state.counters["engine_us"] = engineUs;
  state.counters["bullet_us"] = bulletUs;
  state.counters["ratio"] = bulletUs > 0 ? engineUs / bulletUs : 0;
}
// The time reported per iteration covers 50 frames of each scene; the per-frame figures are in the
// counters.
BENCHMARK(BM_FrameVsBulletStep)->Unit(benchmark::kMillisecond);

}  // namespace
