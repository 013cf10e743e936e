#include "content/levels/effects/StormBuilder.h"

#include "content/Materials.h"
#include "content/levels/LevelParts.h"
#include "content/levels/ViewShake.h"
#include "content/levels/effects/StormStrike.h"
#include "engine/Audio.h"
#include "game/vehicle/CameraShake.h"
#include "game/vehicle/Lightning.h"

namespace wh {

void buildStorm(LevelBuild& b) {
  if (!b.level.effects.lightning) return;
  const LightningSpec& L = *b.level.effects.lightning;
  Engine& e = b.e;
  Object& storm = e.createObject("Storm");
  storm.addComponent<AudioSource>();
  Object& flash = e.createObject("LightningFlash", &storm);
  Object& bolt = levelBox(e, &flash, "Bolt", {0, 60, 0}, {0.8f, 120, 0.8f}, 0, material("bolt", {0.9f, 0.9f, 1, 1}));
  bolt.getComponent<Renderer>()->material->emission = true;
  flash.setActive(false);
  // Added once the flash is dark, so the first strike is the first flash.
  auto& strike = flash.addComponent<StormStrike>();
  strike.bolt = &bolt;
  strike.shake = viewShake(b);
  auto& l = storm.addComponent<Lightning>();
  l.offMin = L.offMin;
  l.offMax = L.offMax;
  l.onMin = L.onMin;
  l.onMax = L.onMax;
  l.Lightning = &flash;
  // Numbered, so each is a thunder of its own (a different crack and rumble).
  l.Thunder = {makeClip("thunder_1", 3.5), makeClip("thunder_2", 5), makeClip("thunder_3", 6)};
}

}  // namespace wh
