/*
 * Builds a level's loose luggage under one root: spawn points, a factory per bag, trigger volumes
 * for drops and returns, and a counter if there is a HUD. No bag is created here; that waits for
 * the controller's "instantiateLuggageObj", started after a delay, by the rack mount or by a scene
 * event. For a rack level the points and volumes begin in the world and move under the vehicle
 * once it exists.
 */
#include "content/levels/luggage/LuggageBuilder.h"

#include "content/Materials.h"
#include "content/levels/LevelParts.h"
#include "content/levels/luggage/LuggageDropCount.h"
#include "content/levels/luggage/LuggageRackMount.h"
#include "content/ui/UiBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/increaseGravity.h"
#include "game/play/luggageController.h"
#include "game/play/luggageDetect.h"
#include "game/play/luggageReturn.h"

namespace wh {

void buildLuggage(LevelBuild& b) {
  const LuggageSpec& L = b.level.luggage;
  // Without points nothing is created and `b.luggage` keeps its value.
  if (!L.present()) return;
  Object& root = b.e.createObject("Luggage");
  Object& points = b.e.createObject("LuggagePoints", &root);
  for (const Vec3& p : L.points) b.e.createObject("LuggagePoint", &points).transform().setPosition(p);
  b.luggage = &root;
  auto& lc = root.addComponent<luggageController>();
  lc.instPoints = &points;
  const MaterialRef leather = material("suitcase", {0.45f, 0.25f, 0.12f, 1});
  const Vec3 size = L.itemSize;
  // One factory per spawn point, so five points give five. Each captures `leather` and `size` by
  // value because it can run after this function has returned.
  for (size_t i = 0; i < L.points.size(); ++i)
    lc.luggage.push_back([leather, size](Engine& e) -> Object& {
      Object& bag = levelBox(e, nullptr, "Suitcase", {0, 0, 0}, size, 0, leather);
      bag.setTag("Luggage");
      bag.addComponent<BoxCollider>(size);
      auto& rb = bag.addComponent<Rigidbody>();
      rb.mass = 20;
      rb.neverSleep = true;  // a bag asleep on a standing bus must still ride off with it
      bag.addComponent<increaseGravity>();
      return bag;
    });
  std::vector<ObjectRef> volumes;
  for (size_t i = 0; i < L.drop.size(); ++i) {
    Object& v = levelTrigger(b.e, &root, "LuggageDrop " + std::to_string(i + 1), L.drop[i].position, L.drop[i].size,
                             L.drop[i].yaw);
    v.addComponent<luggageDetect>();
    volumes.emplace_back(&v);
  }
  for (size_t i = 0; i < L.back.size(); ++i) {
    Object& v = levelTrigger(b.e, &root, "LuggageReturn " + std::to_string(i + 1), L.back[i].position, L.back[i].size,
                             L.back[i].yaw);
    v.addComponent<luggageReturn>();
    volumes.emplace_back(&v);
  }
  if (b.hud) {
    Object& panel = ui::panel(b.e, b.hud, "LuggageDropped", {8, 236, 172, 44}, {0, 0, 0, 0.45f}, 5);
    ui::label(b.e, &panel, "LuggageDroppedLabel", "luggage.dropped", {12, 240, 126, 36}, 14);
    // The counter sits on the luggage root, not on the panel it hides, so hiding the panel does
    // not stop the updates that show it again.
    auto& counter = root.addComponent<LuggageDropCount>();
    counter.count = &ui::valueText(b.e, &panel, "LuggageDroppedCount", "0", {140, 240, 36, 36}, 24);
    counter.panel = &panel;
    panel.setActive(false);
  }
  if (L.onRack) {
    auto& mount = root.addComponent<LuggageRackMount>();
    mount.parts = std::move(volumes);
    mount.parts.emplace_back(&points);
    // Rack coordinates mean nothing until the points hang on the vehicle, so the mount starts the
    // placement itself instead of the timer below.
    if (L.placeAtStart) mount.placeOnMount = &lc;
  } else if (L.placeAtStart) {
    lc.invoke("instantiateLuggageObj", 0.5);
  }
}

}  // namespace wh
