/*
 * Records the current drive and replays the best one beside it, both on a clock that starts with
 * the first gameplay frame that has a player. LateUpdate drives everything: begin loads the kept
 * track once, later frames append poses to run_ and place the ghost from best_. A level clear
 * compares the two and may save run_; a game over drops it. Either ending sets done_, after which
 * neither sampling nor ghost movement goes on.
 */
#include "game/play/BestRunGhost.h"

#include <algorithm>
#include <cmath>

#include <cstdio>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Render.h"
#include "game/PrefKeys.h"
#include "game/play/GameControllerScript.h"

namespace wh {

namespace {

void say(Engine& e, const std::string& line) { e.log().write("wildhaul: ghost: " + line, false); }

// Copies the material because fadeNearCamera keeps rewriting the opacity; changing the shared one
// would make the player's own vehicle see-through. Null passes through as null.
MaterialRef faded(const MaterialRef& m, float opacity) {
  if (!m) return m;
  auto copy = std::make_shared<Material>(*m);
  copy->opacity = opacity;
  copy->emission = false;  // lamps of a ghost would light nothing and read as a real vehicle's
  return copy;
}

std::string seconds(float s) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f s", static_cast<double>(s));
  return buf;
}

GhostPose poseOf(const Object& o, float t) { return {t, o.transform().position(), o.transform().rotation()}; }

}  // namespace

bool BestRunGhost::enabled() { return prefs::Ghost.get() != 1; }

void BestRunGhost::begin(GameControllerScript& gc) {
  // Also marks the drive as begun: LateUpdate calls begin only while start_ is negative.
  start_ = engine().time().time;
  run_.level = gc.levelNumber();
  // Without a data directory best_ stays empty, so no ghost is built, and keepIfBetter stops on
  // the same test.
  if (engine().dataDir.empty()) return;
  const auto file = GhostTrack::fileFor(engine().dataDir, run_.level);
  auto loaded = GhostTrack::load(file);
  if (auto* why = std::get_if<std::string>(&loaded)) {
    if (!why->empty()) say(engine(), file.string() + " is ignored (" + *why + "); the next faster clear replaces it");
    return;
  }
  best_ = std::move(std::get<GhostTrack>(loaded));
  if (best_.level != run_.level) {
    say(engine(), file.string() + " is ignored (it holds level " + std::to_string(best_.level) + ")");
    // Emptied so that neither the ghost nor the comparison in keepIfBetter uses another level's
    // run.
    best_ = {};
  }
}

void BestRunGhost::buildGhost(Object& player) {
  Object& root = engine().createObject("BestRunGhost");  // at the root: a hidden HUD never hides it
  const Transform& base = player.transform();
  const Quat toLocal = glm::inverse(base.rotation());
  // Every drawn part of the player's vehicle, placed as it sits on the vehicle now; a walk over a copy of the
  // hierarchy, since parts are added to another tree meanwhile.
  std::vector<Object*> open{&player};
  while (!open.empty()) {
    Object* o = open.back();
    open.pop_back();
    // Skipped before its children are queued, so a hidden object drops its whole subtree.
    if (!o->activeInHierarchy()) continue;
    for (Object* c : o->children()) open.push_back(c);
    for (const Renderer* r : o->getComponents<Renderer>()) {
      if (!r->enabled() || !r->visible) continue;
      Object& part = engine().createObject(o->name(), &root);
      // The world offset is turned into the vehicle's frame. With the vehicle facing +X, a part 2
      // m ahead has offset (2, 0, 0) and becomes (0, 0, 2), as +Z is forward here.
      part.transform().setLocalPosition(toLocal * (o->transform().position() - base.position()));
      part.transform().setLocalRotation(toLocal * o->transform().rotation());
      // The copy hangs directly under the root, so it needs the scale accumulated over all its
      // former parents.
      part.transform().setLocalScale(o->transform().lossyScale());
      auto& copy = part.addComponent<Renderer>();
      copy.shape = r->shape;
      copy.size = r->size;
      copy.mesh = r->mesh;
      copy.material = faded(r->material, opacity);
      for (const MaterialRef& m : r->materials) copy.materials.push_back(faded(m, opacity));
      if (copy.material) materials_.push_back(copy.material);
      materials_.insert(materials_.end(), copy.materials.begin(), copy.materials.end());
      // The tyres roll as the ghost drives (their pivots are left behind: the copy is flat).
      if (o->name() == "TyreMesh" && r->size.x > 0)
        wheels_.push_back({ObjectRef(&part), part.transform().localRotation(), r->size.x / 2});
    }
  }
  ghost_ = &root;
  say(engine(), "the best run of level " + std::to_string(best_.level) + " (" + seconds(best_.clearSeconds) +
                    ") drives beside the player");
}

void BestRunGhost::keepIfBetter(GameControllerScript& gc, float clearSeconds) {
  if (engine().dataDir.empty() || run_.poses.empty()) return;
  // A tie keeps the older run. A best_ without poses counts as no best, so any clear with samples
  // is saved.
  if (!best_.poses.empty() && best_.clearSeconds <= clearSeconds) return;
  run_.clearSeconds = clearSeconds;
  const auto file = GhostTrack::fileFor(engine().dataDir, gc.levelNumber());
  if (std::string why; !run_.save(file, why)) {
    say(engine(), "the best run of level " + std::to_string(run_.level) + " was not kept: " + why);
    return;
  }
  say(engine(), "kept the best run of level " + std::to_string(run_.level) + " (" + seconds(clearSeconds) + ")");
}

void BestRunGhost::LateUpdate() {
  GameControllerScript* gc = controller.get();
  Object* player = gc ? gc->playerRef.get() : nullptr;
  if (!gc || done_) return;
  using State = GameControllerScript::GameState;
  if (start_ < 0) {
    if (gc->currentState != State::isGamePlay || !player) return;
    begin(*gc);
  }
  const float t = static_cast<float>(engine().time().time - start_);
  if (gc->currentState == State::isGameOver) {
    done_ = true;
    return;
  }
  // Spacing is measured from the last stored pose, so slow frames give wider gaps rather than
  // several samples at once.
  if (player && t <= GhostTrack::kLongestDrive &&
      (run_.poses.empty() || t >= run_.poses.back().t + GhostTrack::kSampleEvery))
    run_.poses.push_back(poseOf(*player, t));
  if (gc->currentState == State::isLevelClear) {
    done_ = true;
    // Sampling stopped at the limit, so a longer drive has no poses for its end and is not kept.
    if (t > GhostTrack::kLongestDrive) return;
    // Adds the finishing pose unless this frame was sampled just above; pose times stay strictly
    // increasing.
    if (player && (run_.poses.empty() || run_.poses.back().t < t)) run_.poses.push_back(poseOf(*player, t));
    keepIfBetter(*gc, t);
    return;
  }

  if (best_.poses.empty()) return;
  // Built on the first frame that finds a best run, a player and the switch on; later changes of
  // the switch only show or hide it.
  if (!ghost_ && player && enabled()) buildGhost(*player);
  if (Object* g = ghost_.get()) {
    g->setActive(enabled());
    const GhostPose p = best_.poseAt(t);
    g->transform().setPosition(p.position);
    g->transform().setRotation(p.rotation);
    rollWheels(p.position, p.rotation);
    fadeNearCamera(p.position);
  }
}

void BestRunGhost::fadeNearCamera(const Vec3& position) {
  // Finding the drawn camera walks every object: twice a second is enough, as the view changes seldom.
  if (engine().time().time >= nextCameraLook_) {
    camera_ = Camera::drawn(engine());
    nextCameraLook_ = engine().time().time + 0.5;
  }
  float share = 1;
  if (const Camera* cam = camera_.get()) {
    const float d = glm::distance(cam->transform().position(), position);
    // With the default distances, a camera 8.5 m away gives (8.5 - 5) / 7 = 0.5, so an opacity of
    // 0.4 is drawn as 0.2. The lower bound of 0.01 avoids dividing by zero when both distances are
    // equal.
    share = std::clamp((d - fadeTo) / std::max(0.01f, fadeFrom - fadeTo), 0.0f, 1.0f);
  }
  if (share * opacity == drawnOpacity_) return;
  drawnOpacity_ = share * opacity;
  for (const MaterialRef& m : materials_) m->opacity = drawnOpacity_;
}

void BestRunGhost::rollWheels(const Vec3& position, const Quat& rotation) {
  // Only movement along the ghost's forward axis counts: sliding sideways adds nothing and
  // reversing subtracts. The first call has no earlier position, so it just records one.
  if (placed_) rolled_ += glm::dot(position - lastPosition_, rotation * Vec3(0, 0, 1));
  lastPosition_ = position;
  placed_ = true;
  // Wheels turn about the vehicle's cross axis: forward travel takes the top of a tyre forward.
  for (const GhostWheel& w : wheels_)
    if (Object* o = w.part.get())
      o->transform().setLocalRotation(glm::angleAxis(std::fmod(rolled_ / w.radius, 6.2831853f), Vec3(1, 0, 0)) *
                                      w.rest);
}

}  // namespace wh
