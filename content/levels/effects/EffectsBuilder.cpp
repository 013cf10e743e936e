/*
 * Turns the level's effects settings into scene objects, one block for each kind of effect. Each
 * block makes plain boxes or empty objects and attaches a behaviour component that is given its
 * targets and speeds here. An empty list or an unset option creates no objects. The points come
 * from readEffects, whose checks some blocks rely on.
 */
#include "content/levels/effects/EffectsBuilder.h"

#include <cmath>

#include "content/Materials.h"
#include "content/levels/LevelParts.h"
#include "content/levels/effects/SunLink.h"
#include "game/vehicle/CrowFlyingPatterns.h"
#include "game/vehicle/DayToNight.h"
#include "game/vehicle/RotateGlow.h"
#include "game/vehicle/blinkidicator.h"
#include "game/vehicle/lightChange.h"
#include "game/vehicle/rotate.h"
#include "game/vehicle/shineEffectManager.h"

namespace wh {

void buildEffects(LevelBuild& b) {
  const EffectsSpec& F = b.level.effects;
  Engine& e = b.e;
  const MaterialRef lampGlass = material("lamp", {1, 0.6f, 0.1f, 1});
  for (const Vec3& p : F.lamps) {
    // The point is the post's centre, not its foot: a post 3 high needs y = 1.5 to stand on ground
    // at 0. The bulb's centre is 1.7 above that, so it rests on the post's top at 1.5.
    Object& post = levelBox(e, nullptr, "LampPost", p, {0.2f, 3, 0.2f}, 0, material("post", {0.2f, 0.2f, 0.2f, 1}));
    Object& bulb = levelBox(e, &post, "Lamp", {0, 1.7f, 0}, {0.5f, 0.5f, 0.5f}, 0, lampGlass);
    bulb.getComponent<Renderer>()->material->emission = true;
    post.addComponent<lightChange>().light1 = &bulb;
  }
  if (!F.warningLights.empty()) {
    // The roadworks' warning lamps: one blinker for all of them, so they flash in step.
    Object& group = e.createObject("WarningLights");
    auto& blinker = group.addComponent<blinkidicator>();
    const MaterialRef amber = material("warning_lamp", {1, 0.55f, 0.05f, 1});
    amber->emission = true;
    for (const Vec3& p : F.warningLights) {
      // The point marks the top of the post, which reaches 0.9 down from it. The lamp's centre is
      // 0.1 higher and its radius is 0.15, so it dips slightly into the post and leaves no gap.
      levelBox(e, &group, "WarningLightPost", p - Vec3(0, 0.45f, 0), {0.12f, 0.9f, 0.12f}, 0,
               material("post", {0.2f, 0.2f, 0.2f, 1}));
      Object& lamp = levelBox(e, &group, "WarningLight", p + Vec3(0, 0.1f, 0), {0.3f, 0.3f, 0.3f}, 0, amber);
      lamp.getComponent<Renderer>()->shape = Shape::Sphere;
      // The lamps start dark, and the shared blinker gets a handle to each one.
      lamp.setActive(false);
      blinker.lights.emplace_back(&lamp);
    }
  }
  const MaterialRef feathers = material("crow", {0.05f, 0.05f, 0.07f, 1});
  for (const CrowsSpec& c : F.crows) {
    std::vector<ObjectRef> wps;
    for (const Vec3& p : c.points) {
      Object& w = e.createObject("CrowWayPoint");
      w.transform().setPosition(p);
      wps.emplace_back(&w);
    }
    // The crow starts at its last way point. Calling back() needs a list that is not empty, which
    // readEffects checks.
    Object& crow = levelBox(e, nullptr, "Crow", c.points.back(), {0.9f, 0.15f, 0.4f}, 0, feathers);
    auto& f = crow.addComponent<CrowFlyingPatterns>();
    f.TravelLocations = wps;
    f.speed = c.speed;
    f.reachDist = c.reachDist;
  }
  const MaterialRef glow = material("glow", {0.3f, 0.9f, 1, 0.7f});
  for (const BoxSpec& g : F.glow) {
    Object& o = levelBox(e, nullptr, "Glow", g.position, g.size, g.yaw, glow);
    o.getComponent<Renderer>()->material->emission = true;
    o.addComponent<RotateGlow>();
  }
  for (const OrbitSpec& o : F.orbits) {
    Object& centre = e.createObject("OrbitCentre");
    centre.transform().setPosition(o.centre);
    for (int i = 0; i < o.count; ++i) {
      // Spreads the boards evenly over a full turn: a count of 4 gives 0, 90, 180 and 270 degrees.
      // The yaw of -a turns each board with its place, so its long side lies along the radius.
      const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(o.count);
      Object& board = levelBox(e, nullptr, "Board", o.centre + Vec3(o.radius * std::cos(a), 0, o.radius * std::sin(a)),
                               {2.5f, 1.2f, 0.2f}, -glm::degrees(a), material("board", {0.95f, 0.95f, 0.2f, 1}));
      // The boards are not children of the centre; each one circles it through its own component.
      auto& r = board.addComponent<rotate>();
      r.rotationPoint = &centre;
      r.rotSpeed = o.speed;
    }
  }
  // A farm wind rotor: three tall vanes turning round the top of a lattice mast, about the vertical.
  const MaterialRef mast = material("windmill_mast", {0.55f, 0.55f, 0.58f, 1});
  const MaterialRef vane = material("windmill_vane", {0.92f, 0.9f, 0.85f, 1});
  for (const Vec3& p : F.windmills) {
    // Raised by half its height of 10, so that the mast's foot stands on the point.
    Object& tower = levelBox(e, nullptr, "Windmill", p + Vec3(0, 5, 0), {0.5f, 10, 0.5f}, 0, mast);
    // Local to the mast's centre: 5 + 6.6 puts the hub 11.6 above the ground, the same height as
    // the vanes. It reaches down to 9.8 and so overlaps the mast's top at 10.
    Object& hub = levelBox(e, &tower, "WindmillHub", {0, 6.6f, 0}, {0.35f, 3.6f, 0.35f}, 0, mast);
    for (int i = 0; i < 3; ++i) {
      const float a = 6.2831853f * static_cast<float>(i) / 3;
      // The vanes stand 120 degrees apart and 1.1 from the axis, with their thin side along the
      // radius. They take world positions because they have no parent; if the mast's height
      // changes, 11.6 must change too.
      Object& v = levelBox(e, nullptr, "WindmillVane", p + Vec3(1.1f * std::cos(a), 11.6f, 1.1f * std::sin(a)),
                           {0.12f, 3.2f, 1.5f}, -glm::degrees(a), vane);
      auto& r = v.addComponent<rotate>();
      r.rotationPoint = &hub;
      r.rotSpeed = 3;
    }
  }
  // Asks whether a value was given, not whether it differs from zero, so a tilt of 0 still creates
  // the object.
  if (F.sunTilt) {
    Object& sky = e.createObject("SunTilt");
    auto& tilt = sky.addComponent<DayToNight>();
    tilt.speed = *F.sunTilt;
    tilt.setEnabled(false);  // until the environment's sun is there
    sky.addComponent<SunLink>().tilt = &tilt;
  }
  if (!F.shine.empty()) {
    auto& m = e.createObject("ShineEffects").addComponent<shineEffectManager>();
    for (const Vec3& p : F.shine) {
      Object& s = levelBox(e, nullptr, "Shine", p, {0.6f, 0.6f, 0.6f}, 45, material("shine", {1, 1, 0.8f, 0.6f}));
      s.getComponent<Renderer>()->material->emission = true;
      // One manager holds all the shine boxes, so it is created only when there is at least one.
      m.shineObjects.emplace_back(&s);
    }
  }
}

}  // namespace wh
