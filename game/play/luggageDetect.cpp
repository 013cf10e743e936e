/*
 * Counts items entering the volume and turns the side force off. The new tag keeps an item from
 * being counted twice and is what luggageReturn looks for.
 */
#include "game/play/luggageDetect.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/physics/Collider.h"
#include "game/play/increaseGravity.h"

namespace wh {

int luggageDetect::luggageDropped = 0;

void luggageDetect::Start() { luggageDropped = 0; }

void luggageDetect::OnTriggerEnter(Collider& other) {
  if (!other.compareTag("Luggage")) return;
  increaseGravity::applyForce = false;
  luggageDropped += 1;
  other.gameObject().setTag("LuggageDropped");
  debugLog(std::to_string(luggageDropped));
}

}  // namespace wh
