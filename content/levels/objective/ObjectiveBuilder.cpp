#include "content/levels/objective/ObjectiveBuilder.h"

#include <algorithm>
#include <string>

#include "content/Materials.h"
#include "content/levels/LevelParts.h"
#include "content/ui/UiBuilder.h"
#include "engine/Object.h"
#include "engine/physics/Collider.h"
#include "engine/ui/UI.h"
#include "game/mission/Arena_CubeControls.h"
#include "game/mission/checkPercentage.h"
#include "game/mission/distanceChecker.h"
#include "game/play/Checkpoint.h"
#include "game/vehicle/TakeRotationFrom.h"
#include "game/vehicle/lookAtDest.h"
#include "packages/localization/LocalizedText.h"
#include "packages/terrain/TerrainCollider.h"
#include "packages/vehicle/ChaseCamera.h"

namespace wh {

namespace {

/// Levels with a mission line in the phrase table (the level list's own words for each level).
constexpr int kLastMissionLevel = 21;
/// Half the chevron's width across the way, to its barbs' outer ends (m).
constexpr float kChevronHalfWidth = 2.6f;
/// The chevron's middle ahead of the vehicle from the cab's seat or the bonnet, and at the least (m).
constexpr float kChevronAhead = 20;
/// What stands above a vehicle's body box (a cab's roof lights, a bus's luggage rack), in metres.
constexpr float kRoofClutter = 0.6f;
/// Metres from the chase camera at which the chevron is painted at its own size; farther, it grows with the distance.
constexpr float kChevronSeenFrom = 42;
/// Road shown between the vehicle's roof and the chevron's tail in the chase view (m).
constexpr float kChevronMargin = 2;
/// The screen arrow: left of the minimap, between the right indicator button and the band of the driving tips
/// (turned, the arrow keeps within its rectangle's height of the middle).
constexpr UIRect kScreenArrowRect{605, 47, 30, 30};

}  // namespace

void GoalPointerMount::Update() {
  if (!player_) {
    player_ = engine().findWithTag("Player");
    if (TakeRotationFrom* screen = screenArrow.get()) screen->headingFrom = player_;
  }
  Object* a = arrow.get();
  if (!player_ || !a || !goal || !pointer) return;
  // The same objective as the HUD's pointer: the next gate of the chain, then where the chain leads (a release
  // point, the arena), else the bay.
  Object* target = goal.get();
  bool gate = false;
  if (Checkpoint* c = chain.get()) {
    if (c->CPIndex >= 0 && c->CPIndex < static_cast<int>(c->CPArray.size()) &&
        c->CPArray[static_cast<size_t>(c->CPIndex)]) {
      target = c->CPArray[static_cast<size_t>(c->CPIndex)].get();
      gate = true;
    } else if (c->parkingSpot) {
      target = c->parkingSpot.get();
    }
  }
  pointer->Target = target;
  const Vec3 at = player_->transform().position();
  transform().setPosition({at.x, 0, at.z});
  const Vec3 to = target->transform().position() - at;
  // Behind the vehicle the chevron would lie where the chase camera is: the HUD's arrow alone turns them round.
  Vec3 heading = player_->transform().forward();
  heading.y = 0;
  const Vec3 flat(to.x, 0, to.z);
  const bool inFront = glm::dot(heading, flat) > 0.2f * glm::length(heading) * glm::length(flat);
  const bool show = inFront && (gate || glm::length(flat) > hideWithin);
  if (a->activeSelf() != show) a->setActive(show);
  if (show) {
    float scale = 1;
    const float distance = ahead(scale);
    layChevron(*a, distance, scale);
  }
}

float GoalPointerMount::ahead(float& scale) {
  scale = 1;
  vehicle::ChaseCamera* cam = camera_.get();
  if (cam && cam->target.get() != player_.get()) cam = nullptr;  // it follows the walked animal now
  if (!cam && engine().time().time >= nextCameraLook_) {
    // Walking every object costs too much for each frame: a few times a second while none follows the vehicle.
    nextCameraLook_ = engine().time().time + 0.5;
    for (vehicle::ChaseCamera* c : engine().findObjectsOfType<vehicle::ChaseCamera>())
      if (c->target.get() == player_.get()) cam = c;
    camera_ = cam;
  }
  if (!cam || cam->view() != vehicle::ChaseCamera::View::ThirdPerson) return kChevronAhead;
  Vec3 heading = player_->transform().forward();
  heading.y = 0;
  if (glm::length(heading) < 1e-6f) return kChevronAhead;
  heading = glm::normalize(heading);
  // Seen from behind and above, the vehicle (and its trailer, which the camera looks over) hides the road up to
  // where the line from the camera over a roof's front edge meets the ground: the whole chevron lies beyond that.
  const Vec3 eye = cam->transform().position(), at = player_->transform().position();
  const float behind = glm::dot(at - eye, heading);
  const Object* trailer = player_->findChild("Trailer");
  float hidden = -1e9f;
  for (const Object* part : {player_->findChild("Body"), trailer ? trailer->findChild("TrailerBody") : nullptr}) {
    const BoxCollider* box = part ? part->getComponent<BoxCollider>() : nullptr;
    if (!box) continue;
    const Vec3 p = part->transform().position();
    const float roof = p.y + box->size().y / 2 + kRoofClutter;
    const float front = behind + glm::dot(p - at, heading) + box->size().z / 2;  // from the camera
    if (eye.y < roof + 0.2f || front <= 0) continue;  // as low as the roof, or behind the camera: no line over it
    hidden = std::max(hidden, front * eye.y / (eye.y - roof) - behind);
  }
  if (hidden < -1e8f) return kChevronAhead;
  // Farther from the camera (behind a tall bus) it is painted larger, to read as wide as behind the first truck.
  scale = std::max(1.0f, (behind + hidden) / kChevronSeenFrom);
  return std::max(kChevronAhead, hidden + chevronLength * scale / 2 + kChevronMargin);
}

float GoalPointerMount::groundAt(float x, float z) {
  if (!terrain_ && engine().time().time >= nextTerrainLook_) {
    terrain_ = engine().findObjectOfType<terrain::TerrainCollider>();
    nextTerrainLook_ = engine().time().time + 1.0;  // the shared world may come in after the level
  }
  // Roads, bays and bridges lie at the road level; off the road the rolling ground may rise above it.
  float h = 0;
  if (const terrain::TerrainCollider* t = terrain_.get())
    if (const terrain::TerrainData* d = t->data().get()) {
      const Vec3 o = t->transform().position();
      h = std::max(h, o.y + d->heightAt(x - o.x, z - o.z));
    }
  return h;
}

void GoalPointerMount::layChevron(Object& chevron, float distance, float scale) {
  Vec3 along = transform().forward();
  along.y = 0;
  along = glm::length(along) > 1e-6f ? glm::normalize(along) : Vec3(0, 0, 1);
  const Vec3 side(along.z, 0, -along.x);
  const Vec3 mid = transform().position() + along * distance;
  auto ground = [&](const Vec3& p) { return groundAt(p.x, p.z); };
  // Tilted with the ground from tail to tip, and lifted so that no point under its outline lies above it: paint
  // over whatever surface it lies on, never under a rise.
  const float half = chevronLength * scale / 2, halfWidth = kChevronHalfWidth * scale;
  const float slope = (ground(mid + along * half) - ground(mid - along * half)) / (2 * half);
  float base = -1e9f;
  for (float s : {-half, -half / 2, 0.0f, half / 2, half}) base = std::max(base, ground(mid + along * s) - slope * s);
  for (float w : {-halfWidth, halfWidth}) base = std::max(base, ground(mid + side * w));
  chevron.transform().setPosition({mid.x, base + kGroundPaintTop - kGroundPaintThickness / 2, mid.z});
  chevron.transform().setRotation(lookRotation(along + Vec3(0, slope, 0)));
  chevron.transform().setLocalScale({scale, 1, scale});
}

void buildLevelObjective(LevelBuild& b) {
  if (b.level.tutorial || b.level.level < 1 || b.level.level > kLastMissionLevel) return;
  const std::string term = "menu2.mission_" + std::to_string(b.level.level);
  for (ObjectRef& o : b.gc.objectiveElements)
    if (Object* panel = o.get())
      if (Object* text = panel->findChild("ObjectiveText"))
        if (auto* words = text->getComponent<LocalizedText>()) words->setTerm(term);
}

void buildGauges(LevelBuild& b) {
  const GaugesSpec& G = b.level.gauges;
  Engine& e = b.e;
  // The free slot of the HUD's left column, between the camera button and the speedometer.
  if (G.distance && b.destination && b.hud) {
    Object& gauge = ui::panel(e, b.hud, "BayGauge", {8, 248, 84, 36}, {0, 0, 0, 0.45f}, 5);
    ui::valueText(e, &gauge, "BayGaugeSign", "P", {10, 250, 22, 32}, 24).order = 6;
    ui::panel(e, &gauge, "BayGaugeBack", {34, 258, 54, 16}, {1, 1, 1, 0.25f}, 6);
    Object& fill = ui::panel(e, &gauge, "BayGaugeFill", {34, 258, 54, 16}, {0.2f, 0.6f, 1, 1}, 7);
    auto& d = gauge.addComponent<distanceChecker>();
    d.distanceB = b.destination;
    d.fill_value = *G.distance;
    d.safe_L_empty = fill.getComponent<Image>();
    d.safe_L_empty->setFillAmount(0);
  }
  if (G.clearance && b.hud) {
    // One gauge per colour, each over its own group of cubes: the share collected so far.
    struct Row {
      const char* group;
      const char* name;
      Color colour;
      float y;
    };
    for (const Row& r : {Row{"GreenCubes", "GreenGauge", {0.15f, 0.7f, 0.25f, 0.85f}, 246},
                         Row{"BlueCubes", "BlueGauge", {0.15f, 0.3f, 0.9f, 0.85f}, 268}}) {
      Object* group = nullptr;
      if (auto* arena = e.findObjectOfType<Arena_CubeControls>(true))
        if (Object* blues = arena->blueCubes.get())
          group = blues->parent() ? blues->parent()->findChild(r.group) : nullptr;
      if (!group || group->children().empty()) continue;
      Object& gauge = ui::panel(e, b.hud, r.name, {8, r.y, 84, 20}, r.colour, 5);
      auto& c = gauge.addComponent<checkPercentage>();
      c.cultivationObject = group;
      c.percentageText = &ui::valueText(e, &gauge, std::string(r.name) + "Text", "0%", {8, r.y, 84, 20}, 16);
      c.percentageText->order = 6;
    }
  }
}

void buildGoalPointer(LevelBuild& b) {
  if (!b.destination) return;
  Engine& e = b.e;
  Object& mount = e.createObject("GoalPointer");
  mount.transform().setPosition({b.level.spawn.position.x, 0, b.level.spawn.position.z});
  // A chevron painted on the road ahead of the vehicle, along +Z, the way lookAtDest turns the mount: it never
  // comes between the chase camera and the vehicle. Laid afresh each frame once there is a vehicle.
  Object& arrow = e.createObject("GoalArrow", &mount);
  arrow.transform().setLocalPosition({0, kGroundPaintTop - kGroundPaintThickness / 2, 30});
  const MaterialRef paint = material("goal_arrow", {1, 0.8f, 0.15f, 0.9f});
  paint->emission = true;
  // Road-paint size, as wide as a lane: seen low from behind the vehicle, a smaller one would shrink to a dash.
  const Vec3 shaft{1.5f, kGroundPaintThickness, 6.0f}, barb{1.35f, kGroundPaintThickness, 4.5f};
  levelBox(e, &arrow, "ArrowShaft", {0, 0, -1.1f}, shaft, 0, paint);
  levelBox(e, &arrow, "ArrowBarb", {-1.3f, 0, 2.2f}, barb, 35, paint);
  levelBox(e, &arrow, "ArrowBarb", {1.3f, 0, 2.2f}, barb, -35, paint);
  auto& keep = mount.addComponent<GoalPointerMount>();
  keep.goal = b.destination;
  keep.arrow = &arrow;
  auto& look = mount.addComponent<lookAtDest>();
  look.Target = b.destination;
  keep.pointer = &look;
  if (Object* chain = b.chain) keep.chain = chain->getComponent<Checkpoint>();

  // The screen arrow beside the minimap, clear of the indicator above it and the switches below: it turns with
  // the pointer, counted from the vehicle's heading, so it points the way even when the goal lies behind.
  if (b.hud) {
    Object& screen = ui::panel(e, b.hud, "GoalScreenArrow", kScreenArrowRect, {1, 0.8f, 0.15f, 0.95f}, 6);
    Image& picture = *screen.getComponent<Image>();
    picture.sprite = makeSprite(kArrowSprite);
    picture.raycastTarget = false;  // a picture over the view: a tap beside a button still reaches it
    auto& take = screen.addComponent<TakeRotationFrom>();
    take.RotationSnatcher = &mount;
    look.ArrowFrom = &take;
    keep.screenArrow = &take;
  }
}

}  // namespace wh
