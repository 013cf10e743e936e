#include "content/levels/markers/MarkersBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/Materials.h"
#include "content/levels/LevelParts.h"
#include "content/levels/markers/UpDownClip.h"
#include "content/models/PenModels.h"
#include "engine/Render.h"
#include "game/mission/parkingSpot.h"
#include "game/play/ObjectiveProjectorScript.h"
#include "game/play/PlayArrowAnimation.h"

namespace wh {

namespace {

constexpr float kProjectorHeight = 9;  // metres over the objective: seen over the cab from the chase camera
constexpr float kArrowSpacing = 30;    // metres between guide arrows
// Arrows bob just over the road (0.1 to 1.1 m), low enough that no chase camera ever passes through one.
constexpr float kArrowHeight = 0.6f;

void bobbing(Object& o) {
  o.addComponent<Animation>().clips = {"UpDownAnim"};
  o.addComponent<UpDownClip>();
}

// A projector inside `objective`: shown and hidden with it, and placed over it when it first shows.
void projectorOver(LevelBuild& b, Object& objective, const MaterialRef& glow) {
  Object& p = levelBox(b.e, &objective, "ObjectiveProjector", {0, kProjectorHeight, 0}, {0.6f, 2.4f, 0.6f}, 0, glow);
  p.addComponent<ObjectiveProjectorScript>().objectiveTransform = &objective;
}

// The way a driver takes: spawn, each checkpoint in the order the chain shows them, then the bay (or release point).
std::vector<Vec3> route(const LevelData& L) {
  std::vector<Vec3> way{L.spawn.position};
  std::vector<Vec3> gates;
  for (const BoxSpec& s : L.checkpoints.points) gates.push_back(s.position);
  if (L.checkpoints.reverse) std::reverse(gates.begin(), gates.end());
  way.insert(way.end(), gates.begin(), gates.end());
  // A level that releases an animal ends its drive at the release point; its bay is never used.
  way.push_back(L.animals.release ? L.animals.release->volume.position : L.destination.position);
  return way;
}

}  // namespace

void buildMarkers(LevelBuild& b) {
  Engine& e = b.e;
  auto glow = material("objective_projector", {1.0f, 0.8f, 0.1f, 0.85f});
  glow->emission = true;
  if (b.chain)
    for (Object* gate : b.chain->children()) projectorOver(b, *gate, glow);
  if (b.destination) {
    projectorOver(b, *b.destination, glow);
    b.destination->addComponent<parkingSpot>();
    for (Object* child : b.destination->children())
      if (child->name() == "MarkerCube") {
        bobbing(*child);
        child->addComponent<PlayParkAnimation>();
      }
  }

  // Guide arrows between the stops of the way, pointing along it, all under one parent (a bus stop removes them).
  Object& arrows = e.createObject("GuideArrows");
  b.arrows = &arrows;
  auto arrowMat = material("guide_arrow", {1.0f, 0.55f, 0.05f, 1});
  arrowMat->emission = true;
  const std::vector<Vec3> way = route(b.level);
  int n = 0;
  for (size_t i = 0; i + 1 < way.size(); ++i) {
    const Vec3 a{way[i].x, 0, way[i].z}, c{way[i + 1].x, 0, way[i + 1].z};
    const float len = glm::distance(a, c);
    if (len < kArrowSpacing / 2) continue;  // stops this close need no arrow between them
    const Vec3 dir = (c - a) / len;
    const float yaw = glm::degrees(std::atan2(dir.x, dir.z));
    // Arrows evenly between the stops, none right on a gate or the bay.
    const int count = std::max(1, static_cast<int>(std::lround(len / kArrowSpacing)));
    for (int j = 0; j < count; ++j) {
      const float d = len * (static_cast<float>(j) + 0.5f) / static_cast<float>(count);
      Object& arrow = levelBox(e, &arrows, "GuideArrow " + std::to_string(++n), a + dir * d + Vec3(0, kArrowHeight, 0),
                               {0.4f, 0.4f, 1.6f}, yaw, arrowMat);
      arrow.getComponent<Renderer>()->mesh = models::groundArrowMesh(2.4f);
      bobbing(arrow);
      arrow.addComponent<PlayArrowAnimation>();
    }
  }
}

}  // namespace wh
