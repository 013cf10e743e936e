#include "content/levels/objective/ObjectiveBuilder.h"

#include <string>

#include "content/Materials.h"
#include "content/levels/LevelParts.h"
#include "content/ui/UiBuilder.h"
#include "engine/Object.h"
#include "engine/ui/UI.h"
#include "game/mission/Arena_CubeControls.h"
#include "game/mission/checkPercentage.h"
#include "game/mission/distanceChecker.h"
#include "game/play/Checkpoint.h"
#include "game/vehicle/lookAtDest.h"
#include "packages/localization/LocalizedText.h"

namespace wh {

namespace {

/// Levels with a mission line in the phrase table (the level list's own words for each level).
constexpr int kLastMissionLevel = 21;

}  // namespace

void GoalPointerMount::Update() {
  if (!player_) player_ = engine().findWithTag("Player");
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
  // Painted like the level's other ground markings: just above the road's own lines.
  transform().setPosition({at.x, kGroundPaintTop, at.z});
  const Vec3 to = target->transform().position() - at;
  // Behind the vehicle the chevron would lie where the chase camera is: the HUD's arrow alone turns them round.
  Vec3 ahead = player_->transform().forward();
  ahead.y = 0;
  const Vec3 flat(to.x, 0, to.z);
  const bool inFront = glm::dot(ahead, flat) > 0.2f * glm::length(ahead) * glm::length(flat);
  const bool show = inFront && (gate || glm::length(flat) > hideWithin);
  if (a->activeSelf() != show) a->setActive(show);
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
  mount.transform().setPosition(b.level.spawn.position);
  // A chevron painted on the road ahead of the vehicle, along +Z, the way lookAtDest turns the mount: it never
  // comes between the chase camera and the vehicle.
  Object& arrow = e.createObject("GoalArrow", &mount);
  arrow.transform().setLocalPosition({0, 0, 20});  // past the cab, where the chase camera sees the road
  const MaterialRef paint = material("goal_arrow", {1, 0.8f, 0.15f, 0.8f});
  paint->emission = true;
  // Road-paint size: seen low from behind the vehicle, a smaller one would shrink to a dash.
  levelBox(e, &arrow, "ArrowShaft", {0, 0, -1.0f}, {1.0f, 0.01f, 4.0f}, 0, paint);
  levelBox(e, &arrow, "ArrowBarb", {-0.85f, 0, 1.2f}, {0.9f, 0.01f, 3.0f}, 35, paint);
  levelBox(e, &arrow, "ArrowBarb", {0.85f, 0, 1.2f}, {0.9f, 0.01f, 3.0f}, -35, paint);
  auto& keep = mount.addComponent<GoalPointerMount>();
  keep.goal = b.destination;
  keep.arrow = &arrow;
  auto& look = mount.addComponent<lookAtDest>();
  look.Target = b.destination;
  keep.pointer = &look;
  if (Object* chain = b.chain) keep.chain = chain->getComponent<Checkpoint>();
}

}  // namespace wh
