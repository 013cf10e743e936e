#include "content/levels/checkpoints/CheckpointsBuilder.h"

#include "content/Materials.h"
#include "content/levels/LevelParts.h"
#include "content/ui/UiBuilder.h"
#include "engine/Audio.h"
#include "game/play/Checkpoint.h"
#include "game/play/CheckpointObject.h"
#include "game/play/checkpoints.h"
#include "packages/minimap/MiniMap.h"

namespace wh {

void buildCheckpoints(LevelBuild& b) {
  Engine& e = b.e;
  Object& root = e.createObject("Checkpoints");
  root.setTag("CheckPointParent");
  root.setActive(false);
  auto& chain = root.addComponent<Checkpoint>();
  chain.toggleWaypoint = b.level.checkpoints.reverse;
  auto gate = material("checkpoint", {0.1f, 0.9f, 0.3f, 0.45f});
  gate->emission = true;  // the gates glow, so the way reads at a distance and at night
  const auto& points = b.level.checkpoints.points;
  for (size_t i = 0; i < points.size(); ++i) {
    const BoxSpec& s = points[i];
    Object& cp = levelTrigger(e, &root, "Checkpoint " + std::to_string(i + 1), s.position, s.size, s.yaw);
    Object& icon = e.createObject("MapIcon", &cp);
    auto& item = icon.addComponent<minimap::MapItem>();
    item.color = {0.1f, 0.9f, 0.3f, 1};
    item.setShown(false);
    auto& r = cp.addComponent<Renderer>();
    r.size = s.size;
    r.material = gate;
    cp.addComponent<CheckpointObject>();
  }
  chain.parkingSpot = b.destination;
  chain.percentageText = &ui::valueText(e, b.hud, "Progress", "0%", {12, 8, 90, 26}, 20);
  Object& extra = e.createObject("ExtraTime", b.hud);
  ui::label(e, &extra, "ExtraTimeLabel", "checkpoint.extra_time", {330, 44, 140, 28}, 20);
  extra.setActive(false);
  chain.extraTimeText = &extra;
  // Every child of the chain is a checkpoint: the chime lives beside it.
  auto& chime = e.createObject("CheckpointChime").addComponent<AudioSource>();
  chime.clip = makeClip("checkpoint_chime", 0.8);
  chain.checkPointSound = &chime;
  root.setActive(true);
  b.chain = &root;

  // Markers beside the chain: each goes, with a chime, when the vehicle touches it; nothing counts them.
  auto post = material("marker", {1, 0.45f, 0.1f, 0.8f});
  post->emission = true;
  // The chime lives apart from the markers: a marker's own source would go with it before it is heard.
  AudioSource* markerChime = nullptr;
  if (!b.level.checkpoints.markers.empty()) {
    markerChime = &e.createObject("MarkerChime").addComponent<AudioSource>();
    markerChime->clip = makeClip("marker_chime", 0.4);
  }
  for (size_t i = 0; i < b.level.checkpoints.markers.size(); ++i) {
    const BoxSpec& s = b.level.checkpoints.markers[i];
    Object& m = levelTrigger(e, nullptr, "Marker " + std::to_string(i + 1), s.position, s.size, s.yaw);
    auto& r = m.addComponent<Renderer>();
    r.shape = Shape::Cylinder;
    r.size = s.size;
    r.material = post;
    m.addComponent<checkpoints>().aud = markerChime;
  }
}

}  // namespace wh
