#include "game/mission/ZebraSound.h"

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "game/mission/scriptForGameobjects.h"

namespace wh {

ZebraSound::ZebraSound() {
  bindMethod("CallAnimalSound", [this] { CallAnimalSound(); });
  bindMethod("PlayAnimalSound", [this] { PlayAnimalSound(); });
}

void ZebraSound::Start() { child = engine().findObjectOfType<scriptForGameobjects>(true); }

void ZebraSound::OnEnable() {
  invoke("CallAnimalSound", 5);
  debugLog("call animal sound function");
}

void ZebraSound::CallAnimalSound() {
  debugLog("in call animal sound function");
  invokeRepeating("PlayAnimalSound", 0, 15);
}

void ZebraSound::PlayAnimalSound() {
  if (!gameObject().activeInHierarchy()) {
    cancelInvoke("PlayAnimalSound");
    return;
  }
  debugLog("activating sound");
  // Start runs before the first call (5 s after enabling), so the trailer side is known by then.
  if (!child) child = engine().findObjectOfType<scriptForGameobjects>(true);
  Ref<scriptForGameobjects> trailer = child;
  trailer->AnimalSound->Play();
}

}  // namespace wh
