#include "content/levels/luggage/LuggageBuilder.h"

#include "content/Materials.h"
#include "content/levels/LevelParts.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/increaseGravity.h"
#include "game/play/luggageController.h"
#include "game/play/luggageDetect.h"
#include "game/play/luggageReturn.h"

namespace wh {

void buildLuggage(LevelBuild& b) {
  const LuggageSpec& L = b.level.luggage;
  if (!L.present()) return;
  Object& root = b.e.createObject("Luggage");
  Object& points = b.e.createObject("LuggagePoints", &root);
  for (const Vec3& p : L.points) b.e.createObject("LuggagePoint", &points).transform().setPosition(p);
  auto& lc = root.addComponent<luggageController>();
  lc.instPoints = &points;
  const MaterialRef leather = material("suitcase", {0.45f, 0.25f, 0.12f, 1});
  const Vec3 size = L.itemSize;
  for (size_t i = 0; i < L.points.size(); ++i)
    lc.luggage.push_back([leather, size](Engine& e) -> Object& {
      Object& bag = levelBox(e, nullptr, "Suitcase", {0, 0, 0}, size, 0, leather);
      bag.setTag("Luggage");
      bag.addComponent<BoxCollider>(size);
      bag.addComponent<Rigidbody>().mass = 20;
      bag.addComponent<increaseGravity>();
      return bag;
    });
  for (size_t i = 0; i < L.drop.size(); ++i)
    levelTrigger(b.e, &root, "LuggageDrop " + std::to_string(i + 1), L.drop[i].position, L.drop[i].size, L.drop[i].yaw)
        .addComponent<luggageDetect>();
  for (size_t i = 0; i < L.back.size(); ++i)
    levelTrigger(b.e, &root, "LuggageReturn " + std::to_string(i + 1), L.back[i].position, L.back[i].size,
                 L.back[i].yaw)
        .addComponent<luggageReturn>();
  if (L.placeAtStart) lc.invoke("instantiateLuggageObj", 0.5);
}

}  // namespace wh
